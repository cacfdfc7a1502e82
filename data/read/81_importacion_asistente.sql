-- The import wizard's file dialog names its two filters with M_TODOS and M_TEXTO and adds each
-- pattern itself, so the names carry no pattern of their own.
UPDATE IMPORTACION_MENSAJES SET DES_CAS = 'Todos los ficheros', DES_EUS = 'Fitxategi guztiak'
  WHERE CODIGO = 'M_TODOS';
UPDATE IMPORTACION_MENSAJES SET DES_CAS = 'Ficheros de texto', DES_EUS = 'Testu-fitxategiak'
  WHERE CODIGO = 'M_TEXTO';
