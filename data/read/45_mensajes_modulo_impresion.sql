-- MENSAJES of the filing driver: the print-module program could not run or did not end properly
-- and left no error file to show.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 9250, 'El programa de impresión no ha terminado correctamente y no se ha presentado ninguna declaración. Programa:',
                'Inprimatze-programa ez da behar bezala amaitu eta ez da aitorpenik aurkeztu. Programa:');
