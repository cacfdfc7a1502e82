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
  ('M_SALIR', '&Salir', '&Irten'),
  ('M_ORVANET_PREGUNTA',
   '¿Desea Acceder a la página de Orvanet para realizar la transmisión de la declaración?',
   'Orvanet-en orrira sartu nahi duzu aitorpena transmititzeko?'),
  ('M_ORVANET_CHECK', 'No volver a preguntar.', 'Ez galdetu berriro.'),
  ('M_ORVANET_AVISO',
   'Para transmitir por Internet, debe estar dado de alta en el sistema Orvanet',
   'Internet bidez transmititzeko, Orvanet sisteman alta emanda egon behar duzu'),
  ('M_TRANSMISION', 'Presentación de declaraciones', 'Aitorpenen aurkezpena'),
  ('(TODOS)', '(Todos)', '(Guztiak)'),
  ('M_IMPRESO_TITULO', 'Relación de declaraciones', 'Aitorpenen zerrenda'),
  ('M_IMPRESO_NUMERO', 'Número de declaraciones', 'Aitorpen kopurua'),
  ('M_MENTITULO', 'Forma de pago', 'Ordainketa modua'),
  ('M_MENTITULO2', 'Forma de pago sin cambios', 'Ordainketa modua aldatu gabe'),
  ('M_MENSAJE1', 'Declaraciones con domiciliación bancaria: ', 'Helbideratutako aitorpenak: '),
  ('M_MENSAJE2', 'Declaraciones con carta de pago: ', 'Ordainketa gutuna duten aitorpenak: ');
