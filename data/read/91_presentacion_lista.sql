-- PRESENTACION_CAMPOS and PRESENTACION_COMBOS: the columns and filter combos of the filing
-- selection list over the write database's query LST06.
CREATE TABLE PRESENTACION_CAMPOS (
  CAMPO           TEXT COLLATE NOCASE PRIMARY KEY,
  TIPO            TEXT,
  LONGITUD        INTEGER,
  ALINEACION      TEXT,
  DES_CAS         TEXT,
  DES_EUS         TEXT,
  VISIBLE         TEXT,
  ORDENABLE       TEXT,
  ORDEN_INICIAL   INTEGER,
  CAMPO_TABLA_CAS TEXT,
  CAMPO_TABLA_EUS TEXT,
  TIT_CAS         TEXT,
  TIT_EUS         TEXT,
  FORMATEO        TEXT,
  ORDEN           INTEGER
);

INSERT INTO PRESENTACION_CAMPOS (CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS, DES_EUS, VISIBLE, ORDENABLE,
  ORDEN_INICIAL, CAMPO_TABLA_CAS, CAMPO_TABLA_EUS, TIT_CAS, TIT_EUS, FORMATEO, ORDEN) VALUES
  ('NIF', 'STR', 9, 'I', 'NIF del declarante', 'Aitortzailearen IFZ', 'S', 'S', 2, 'NIF', 'NIF',
   'NIF', 'IFZ', '', 1),
  ('EJERCICIO', 'LNG', 4, 'D', 'Ejercicio', 'Ekitaldia', 'N', 'N', 0, 'EJERCICIO', 'EJERCICIO',
   'Ejercicio', 'Ekitaldia', '', 2),
  ('NOMBRE', 'STR', 40, 'I', 'Nombre o razón social', 'Izena edo sozietatearen izena', 'S', 'S', 1, '', '',
   'Nombre o razón social', 'Izena edo sozietatearen izena', '', 3),
  ('NUM_DECLARADOS', 'LNG', 10, 'D', 'Número de declarados', 'Aitortu kopurua', 'S', 'S', 0, '', '',
   'Declarados', 'Aitortuak', '', 4),
  ('NUM_INMUEBLES', 'LNG', 9, 'D', 'Número de inmuebles', 'Higiezin kopurua', 'S', 'N', 0, '', '',
   'Inmuebles', 'Higiezinak', '', 5),
  ('IMPORTE', 'CUR', 17, 'D', 'Importe de las operaciones', 'Eragiketen zenbatekoa', 'S', 'S', 0,
   'IMP_OPER_DEC', '', 'Importe', 'Zenbatekoa', 'IMPORTE', 6),
  ('FECHA', 'STR', 10, 'C', 'Fecha de presentación', 'Aurkezpen data', 'S', 'S', 0, '', '',
   'Fecha', 'Data', '', 7),
  ('HORA', 'STR', 8, 'C', 'Hora de presentación', 'Aurkezpen ordua', 'S', 'N', 0, '', '',
   'Hora', 'Ordua', '', 8),
  ('DESTINO', 'STR', 2, 'I', 'Código de destino', 'Helmugaren kodea', 'N', 'N', 0, '', '',
   'Cód.', 'Kod.', '', 9),
  ('DES_DESTINO', 'STR', 20, 'I', 'Destino de la presentación', 'Aurkezpenaren helmuga', 'S', 'S', 0,
   'DESTINO_CAS', 'DESTINO_EUS', 'Destino', 'Helmuga', '', 10),
  ('MARCA', 'STR', 3, 'C', 'Marca de errores', 'Akatsen marka', 'S', 'S', 0, '', '',
   'Err', 'Ak.', '', 11);

CREATE TABLE PRESENTACION_COMBOS (
  NOMBRE            TEXT COLLATE NOCASE PRIMARY KEY,
  DES_CAS           TEXT,
  DES_EUS           TEXT,
  CAMPO_CODIGO      TEXT,
  CAMPO_DESCRIPCION TEXT,
  OPCION_TODOS      TEXT,
  ANCHURA           INTEGER,
  ORDEN             INTEGER
);

INSERT INTO PRESENTACION_COMBOS (NOMBRE, DES_CAS, DES_EUS, CAMPO_CODIGO, CAMPO_DESCRIPCION, OPCION_TODOS,
  ANCHURA, ORDEN) VALUES
  ('DESTINO', 'Destino', 'Helmuga', 'DESTINO', 'DES_DESTINO', 'S', 0, 1),
  ('MARCA', 'Errores', 'Akatsak', 'MARCA', 'MARCA', 'S', 0, 2);
