-- COPIASEGURIDAD_CAMPOS: the columns of the backup content report, one row per field of the
-- copy's RESUMEN_DECLARANTES, by position (ORDEN). LONGITUD is the column width in twips; a TIPO
-- beginning with "IM" marks an amount. Same columns as PRESENTACION_CAMPOS.
CREATE TABLE COPIASEGURIDAD_CAMPOS (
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

INSERT INTO COPIASEGURIDAD_CAMPOS (CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS, DES_EUS, VISIBLE, ORDENABLE,
  ORDEN_INICIAL, CAMPO_TABLA_CAS, CAMPO_TABLA_EUS, TIT_CAS, TIT_EUS, FORMATEO, ORDEN) VALUES
  ('NIF', 'STR', 1000, 'I', 'NIF del declarante', 'Aitortzailearen IFZ', 'S', 'S', 1, 'NIF', 'NIF',
   'NIF', 'IFZ', '', 1),
  ('NOMBRE', 'STR', 1800, 'I', 'Nombre o razón social del declarante', 'Aitortzailearen izena edo sozietatearen izena',
   'S', 'S', 0, 'NOMBRE', 'NOMBRE', 'Nombre', 'Izena', '', 2),
  ('NUM_DECLARADOS', 'NUM', 800, 'D', 'Número de declarados', 'Aitortuen kopurua', 'S', 'S', 0,
   'NUM_DECLARADOS', 'NUM_DECLARADOS', 'Declarados', 'Aitortuak', '', 3),
  ('NUM_INMUEBLES', 'NUM', 800, 'D', 'Número de inmuebles arrendados', 'Alokatutako higiezinen kopurua', 'S', 'S', 0,
   'NUM_INMUEBLES', 'NUM_INMUEBLES', 'Inmuebles', 'Higiezinak', '', 4),
  ('IMP_OPER_DEC', 'IMPORTE', 1300, 'D', 'Importe total de las operaciones declaradas',
   'Aitortutako eragiketen zenbateko osoa', 'S', 'S', 0, 'IMP_OPER_DEC', 'IMP_OPER_DEC', 'Importe operaciones',
   'Eragiketen zenbatekoa', 'IMPORTE', 5),
  ('FECHA', 'FEC', 1100, 'C', 'Fecha de presentación', 'Aurkezpen data', 'S', 'S', 0, 'FECHA', 'FECHA',
   'Fecha presentación', 'Aurkezpen data', '', 6);
