-- REG_DECLARADO: a declared party's identification in its records "2" (sheets "D" and
-- "I"). PERSONA: a stored person, looked up by tax id (text and whole numbers only).
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, NUM, CONTADOR, TIPO, TIPO_DATO, TAG,
                     OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, SUBPARTIDA,
                     DECIMALES) VALUES
  ('REG_DECLARADO', 1, 'NIF_DDO', 9, 205, 'STR', 'TEXTO', 'C905', 'N', 'N', 'NIF del declarado', 'Aitortuaren IFZa', '', '', 0),
  ('REG_DECLARADO', 2, 'NIF_REP', 9, 206, 'STR', 'TEXTO', 'C906', 'N', 'N', 'NIF del representante', 'Ordezkariaren IFZa', '', '', 0),
  ('REG_DECLARADO', 3, 'NOMBRE', 40, 207, 'STR', 'TEXTO', 'C907', 'N', 'N', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', '', '', 0);
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, NUM, CONTADOR, TIPO, TIPO_DATO, TAG,
                     OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, SUBPARTIDA,
                     DECIMALES) VALUES
  ('PERSONA', 1, 'NIF', 9, 0, 'STR', 'TEXTO', '', 'N', 'N', 'NIF', 'IFZa', '', '', 0),
  ('PERSONA', 2, 'NOMBRE', 40, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', '', '', 0),
  ('PERSONA', 3, 'PROVINCIA_COD', 2, 0, 'LNG', 'ENTERO', '', 'N', 'N', 'Código de provincia', 'Probintziaren kodea', '', '', 0),
  ('PERSONA', 4, 'PROVINCIA', 30, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Provincia', 'Probintzia', '', '', 0),
  ('PERSONA', 5, 'PAIS_COD', 2, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Código de país', 'Herrialdearen kodea', '', '', 0),
  ('PERSONA', 6, 'PAIS', 40, 0, 'STR', 'TEXTO', '', 'N', 'N', 'País', 'Herrialdea', '', '', 0);
