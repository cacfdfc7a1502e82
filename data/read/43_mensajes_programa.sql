-- MENSAJES group PAN of the program shell: a menu command whose component library is not part
-- of the installation.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 9500, 'Esta opción no está disponible en esta instalación del programa.',
                'Aukera hau ez dago erabilgarri programaren instalazio honetan.');
