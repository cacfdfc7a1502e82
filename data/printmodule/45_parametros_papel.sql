-- MI_PARAMETROS: the paper filing's limit of PDF417 symbols per filer (the filing run does not
-- send it; a declaration that needs more is filed online).
INSERT INTO MI_PARAMETROS (NOMBRE, SECUENCIA, SECCION_INI, ENTRADA_INI, VALOR_DEFECTO, OBLIGATORIO, TIPO_DATO,
  TIPO_CONTROL_PANTALLA) VALUES
  ('MAXIMOSIMBOLOS', 10, 'Parametros', 'MAXIMOSIMBOLOS', '200', 'N', 'NUM', 'TXT');
