-- MENSAJES group PAN of the list windows: a list that could not read its rows again (the statement
-- refused) keeps on show the rows it had.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 9520, 'No se ha podido actualizar la lista. Se siguen mostrando los datos que tenía.',
                'Ezin izan da zerrenda eguneratu. Lehen zituen datuak erakusten jarraitzen du.');
