-- MENSAJES group PAN of the program shell: the close of the main window refused while one of its
-- list or edit windows is open.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 9510, 'Para salir del programa, cierre antes la ventana que tiene abierta.',
                'Programatik irteteko, itxi lehenago irekita duzun leihoa.');
