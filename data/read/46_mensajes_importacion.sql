-- MENSAJES group IMP: texts of the program's import call-backs shown in the import's error tree.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('IMP', 1, 'Inmueble no importado: su declarado no figura en el fichero con clave B, tipo arrendamiento y ejercicio 2010.',
   'Higiezina ez da inportatu: bere aitortua ez dago fitxategian B gakoarekin, errentamendu motarekin eta 2010 ekitaldiarekin.');
