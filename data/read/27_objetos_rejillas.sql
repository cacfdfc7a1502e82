-- Grid rows: LST03_ITEM (rentals of an operation in the declared-party window) and
-- LST05_ITEM (operations that may carry rentals). Properties in column order; the
-- descriptions are the column headings.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, NUM, CONTADOR, TIPO, TIPO_DATO, TAG,
                     OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, SUBPARTIDA,
                     DECIMALES) VALUES
  ('LST03_ITEM', 1, 'COD_ARREN', 9, 0, 'LNG', 'ENTERO', '', 'N', 'N', 'Código', 'Kodea', '', '', 0),
  ('LST03_ITEM', 2, 'VIA', 50, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Vía pública', 'Bide publikoa', '', '', 0),
  ('LST03_ITEM', 3, 'NUMERO', 5, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Número', 'Zenbakia', '', '', 0),
  ('LST03_ITEM', 4, 'MUNICIPIO', 30, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Municipio', 'Udalerria', '', '', 0),
  ('LST03_ITEM', 5, 'IMPORTE_OPER', 15, 0, 'CUR', 'IMPORTE', '', 'N', 'N', 'Importe', 'Zenbatekoa', '', '', 2),
  ('LST03_ITEM', 6, 'COD_OPER', 9, 0, 'LNG', 'ENTERO', '', 'N', 'N', 'Operación', 'Eragiketa', '', '', 0),
  ('LST03_ITEM', 7, 'NIF_DEC', 9, 0, 'STR', 'TEXTO', '', 'N', 'N', 'NIF del declarante', 'Aitortzailearen IFZa', '', '', 0),
  ('LST03_ITEM', 8, 'NIF', 9, 0, 'STR', 'TEXTO', '', 'N', 'N', 'NIF del declarado', 'Aitortuaren IFZa', '', '', 0),
  ('LST03_ITEM', 9, 'COD_REP', 5, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Código de representado', 'Ordezkatuaren kodea', '', '', 0),
  ('LST03_ITEM', 10, 'SITUACION', 1, 0, 'LNG', 'ENTERO', '', 'N', 'N', 'Situación', 'Egoera', '', '', 0);
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, NUM, CONTADOR, TIPO, TIPO_DATO, TAG,
                     OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, SUBPARTIDA,
                     DECIMALES) VALUES
  ('LST05_ITEM', 1, 'MARCA', 1, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Marca', 'Marka', '', '', 0),
  ('LST05_ITEM', 2, 'NIF', 9, 0, 'STR', 'TEXTO', '', 'N', 'N', 'NIF', 'IFZa', '', '', 0),
  ('LST05_ITEM', 3, 'NIF_REP', 9, 0, 'STR', 'TEXTO', '', 'N', 'N', 'NIF del representante', 'Ordezkariaren IFZa', '', '', 0),
  ('LST05_ITEM', 4, 'NIF_VISIBLE', 9, 0, 'STR', 'TEXTO', '', 'N', 'N', 'NIF', 'IFZa', '', '', 0),
  ('LST05_ITEM', 5, 'COD_REP', 5, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Código de representado', 'Ordezkatuaren kodea', '', '', 0),
  ('LST05_ITEM', 6, 'COD_OPER', 9, 0, 'LNG', 'ENTERO', '', 'N', 'N', 'Operación', 'Eragiketa', '', '', 0),
  ('LST05_ITEM', 7, 'TIPO_DECLARADO', 1, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Tipo de declarado', 'Aitortu mota', '', '', 0),
  ('LST05_ITEM', 8, 'NOMBRE', 40, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', '', '', 0),
  ('LST05_ITEM', 9, 'IMPORTE_OPER', 15, 0, 'CUR', 'IMPORTE', '', 'N', 'N', 'Importe', 'Zenbatekoa', '', '', 2),
  ('LST05_ITEM', 10, 'PROVINCIA_PAIS_COD', 5, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Provincia o país', 'Probintzia edo herrialdea', '', '', 0),
  ('LST05_ITEM', 11, 'NIF_DEC', 9, 0, 'STR', 'TEXTO', '', 'N', 'N', 'NIF del declarante', 'Aitortzailearen IFZa', '', '', 0);
