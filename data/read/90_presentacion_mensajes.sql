-- PRESENTACION_MENSAJES: the filing library's own texts (captions, progress titles, boxes),
-- looked up by code through its form message manager.
CREATE TABLE PRESENTACION_MENSAJES (
  CODIGO  TEXT COLLATE NOCASE PRIMARY KEY,
  DES_CAS TEXT,
  DES_EUS TEXT
);

INSERT INTO PRESENTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES
  ('M_CANCELAR', 'Cancelar', 'Utzi'),
  ('M_ESPERE', 'Espere, por favor...', 'Itxaron, mesedez...'),
  ('M_GENERANDO_INFORME', 'Preparando el informe de errores', 'Akatsen txostena prestatzen'),
  ('M_CARGA_ERRORES', 'Cargando la lista de errores', 'Akatsen zerrenda kargatzen'),
  ('M_LISTA_ERRORES', 'Lista de errores', 'Akatsen zerrenda'),
  ('M_SALIR', '&Salir', '&Irten');
