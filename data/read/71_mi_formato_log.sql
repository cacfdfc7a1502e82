-- MI_FORMATO_LOG: the layout of the print module's error file, read back after a filing run
-- to find grave errors (TIPO_ERROR "GRV"). One record type "ERROR" of nine fields, built by
-- position; it has no identifying field, so it matches every line.
CREATE TABLE MI_FORMATO_LOG (
  TIPO_REG     TEXT COLLATE NOCASE NOT NULL,
  ORDEN        INTEGER NOT NULL,
  CONTADOR     TEXT COLLATE NOCASE,
  NOMBRE       TEXT COLLATE NOCASE NOT NULL,
  TIPO_DATO    TEXT COLLATE NOCASE NOT NULL,
  LONGITUD     INTEGER NOT NULL,
  VAL_DEF      TEXT COLLATE NOCASE,
  DESCRIPCION  TEXT COLLATE NOCASE,
  OBJETO       TEXT COLLATE NOCASE,
  PROPIEDAD    TEXT COLLATE NOCASE,
  TIPO_VISOR   TEXT COLLATE NOCASE,
  DEFINE_REG   TEXT COLLATE NOCASE,
  OBLIGATORIO  TEXT COLLATE NOCASE,
  PRIMARY KEY (TIPO_REG, ORDEN)
);
INSERT INTO MI_FORMATO_LOG (TIPO_REG, ORDEN, CONTADOR, NOMBRE, TIPO_DATO, LONGITUD, VAL_DEF, DESCRIPCION, OBJETO,
  PROPIEDAD, TIPO_VISOR, DEFINE_REG, OBLIGATORIO) VALUES
  ('ERROR', 1, '1', 'CORRELATIVO', 'NUM', 10, '', 'Número de la declaración', '', '', 'NUMERO_CERO,', 'N', 'N'),
  ('ERROR', 2, '0', 'SEPARADOR1', 'TXT', 1, 'FILLER', '', '', '', 'FILLER,OCULTO,', 'N', 'N'),
  ('ERROR', 3, '3', 'REFERENCIA', 'TXT', 40, '', 'Referencia del error', '', '', 'TEXTO,', 'N', 'N'),
  ('ERROR', 4, '0', 'SEPARADOR2', 'TXT', 1, 'FILLER', '', '', '', 'FILLER,OCULTO,', 'N', 'N'),
  ('ERROR', 5, '5', 'CODIGO', 'TXT', 5, '', 'Código del error', '', '', 'TEXTO,', 'N', 'N'),
  ('ERROR', 6, '0', 'SEPARADOR3', 'TXT', 1, 'FILLER', '', '', '', 'FILLER,OCULTO,', 'N', 'N'),
  ('ERROR', 7, '7', 'TIPO_ERROR', 'TXT', 7, '', 'Tipo de error', '', '', 'TEXTO,', 'N', 'N'),
  ('ERROR', 8, '0', 'SEPARADOR4', 'TXT', 1, 'FILLER', '', '', '', 'FILLER,OCULTO,', 'N', 'N'),
  ('ERROR', 9, '9', 'DESCRIPCION_ERROR', 'TXT', 100, '', 'Descripción del error', '', '', 'TEXTO,', 'N', 'N');
