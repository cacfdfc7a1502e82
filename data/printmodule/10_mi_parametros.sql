-- MI_PARAMETROS: the print module's run parameters, read from section Parametros of the filing
-- parameter file. The copy counts are optional so that the "0","0" of an electronic run passes;
-- FICHEROERRORES gets its default from the program. ZEL is read apart, never defined here.
CREATE TABLE MI_PARAMETROS (
  NOMBRE                 TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  SECUENCIA              INTEGER NOT NULL,
  SECCION_INI            TEXT COLLATE NOCASE NOT NULL,
  ENTRADA_INI            TEXT COLLATE NOCASE NOT NULL,
  VALOR_DEFECTO          TEXT,
  OBLIGATORIO            TEXT,
  TIPO_DATO              TEXT COLLATE NOCASE,
  TIPO_CONTROL_PANTALLA  TEXT COLLATE NOCASE
);
INSERT INTO MI_PARAMETROS (NOMBRE, SECUENCIA, SECCION_INI, ENTRADA_INI, VALOR_DEFECTO, OBLIGATORIO, TIPO_DATO,
  TIPO_CONTROL_PANTALLA) VALUES
  ('FICHERODATOS', 1, 'Parametros', 'FICHERODATOS', '', 'S', 'TXT', 'SFC'),
  ('FICHEROERRORES', 2, 'Parametros', 'FICHEROERRORES', '', 'S', 'TXT', 'SFC'),
  ('FICHEROINTERNET', 3, 'Parametros', 'FICHEROINTERNET', '', 'N', 'TXT', 'SFC'),
  ('COPIASINTERESADO', 4, 'Parametros', 'COPIASINTERESADO', '0', 'N', 'NUM', 'TXT'),
  ('COPIASADMINISTRACION', 5, 'Parametros', 'COPIASADMINISTRACION', '0', 'N', 'NUM', 'TXT'),
  ('IMPRESORA', 6, 'Parametros', 'IMPRESORA', '$(PRINTER)', 'N', 'TXT', 'PRI'),
  ('IDIOMA', 7, 'Parametros', 'IDIOMA', 'C', 'S', 'TXT', 'TXT'),
  ('PREVISUALIZAR', 8, 'Parametros', 'PREVISUALIZAR', '', 'N', 'TXT', 'TXT'),
  ('TIPO_ORIGEN', 9, 'Parametros', 'TIPO_ORIGEN', 'I', 'N', 'TXT', 'TXT');
