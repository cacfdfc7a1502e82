-- MENSAJES of the filing driver: an online filing whose electronic file is missing, and a
-- selection whose records could not be counted.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 9400, 'El programa de impresión no ha generado el fichero para la presentación por Internet:',
                'Inprimatze-programak ez du Interneteko aurkezpenerako fitxategia sortu:'),
  ('VAL', 9400, 'No se ha podido contar el número de registros de las declaraciones seleccionadas.',
                'Ezin izan da hautatutako aitorpenen erregistro kopurua zenbatu.');
