-- The import wizard's file dialog names its two filters with M_TODOS and M_TEXTO and adds each
-- pattern itself, so the names carry no pattern of their own.
UPDATE IMPORTACION_MENSAJES SET DES_CAS = 'Todos los ficheros', DES_EUS = 'Fitxategi guztiak'
  WHERE CODIGO = 'M_TODOS';
UPDATE IMPORTACION_MENSAJES SET DES_CAS = 'Ficheros de texto', DES_EUS = 'Testu-fitxategiak'
  WHERE CODIGO = 'M_TEXTO';

-- A line no record format identifies gets M_FORMATO_NO_TRATABLE_BIS; one that is identified but
-- fails its checks, or whose type no entity takes, M_FORMATO_NO_TRATABLE.
UPDATE IMPORTACION_MENSAJES SET DES_CAS = 'El registro no corresponde a ningún tipo del formato.',
  DES_EUS = 'Erregistroa ez dagokio formatuaren inongo motari.' WHERE CODIGO = 'M_FORMATO_NO_TRATABLE_BIS';
UPDATE IMPORTACION_MENSAJES SET DES_CAS = 'El registro no es válido para su tipo o ese tipo no se importa.',
  DES_EUS = 'Erregistroa ez da baliozkoa bere motarako, edo mota hori ez da inportatzen.'
  WHERE CODIGO = 'M_FORMATO_NO_TRATABLE';

-- The import run's closing line after a failure: the application undid what it had stored.
INSERT INTO IMPORTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES
  ('M_IMPORTACION_ANULADA', 'La importación no se ha completado: no se ha grabado ningún dato del fichero.',
   'Inportazioa ez da osatu: fitxategiko daturik ez da gorde.');

-- Step 0 refuses a file whose import would not fit in the memory the computer has free: %1 is
-- the file's size and %2 the free memory, both in bytes.
INSERT INTO IMPORTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES
  ('M_ERROR_FICHERO_GRANDE',
   'El fichero ocupa %1 bytes y su importación no cabe en la memoria libre del equipo (%2 bytes). Cierre otros programas o divida el fichero en partes.',
   'Fitxategiak %1 byte ditu, eta bere inportazioa ez da sartzen ekipoaren memoria librean (%2 byte). Itxi beste programa batzuk edo zatitu fitxategia.');
