-- Grid screens: the line of a grid of rentals of an operation (LST03_ITEM) binds every property
-- of the grid object in its definition order (INDICE 1..10), so that each text falls in its column.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('LST03_ITEM', 'LST03_ITEM', 'COD_ARREN', 'col', 1, 'TEXTBOX', 'NUMERO', 'DER'),
  ('LST03_ITEM', 'LST03_ITEM', 'VIA', 'col', 2, 'TEXTBOX', '', ''),
  ('LST03_ITEM', 'LST03_ITEM', 'NUMERO', 'col', 3, 'TEXTBOX', '', ''),
  ('LST03_ITEM', 'LST03_ITEM', 'MUNICIPIO', 'col', 4, 'TEXTBOX', '', ''),
  ('LST03_ITEM', 'LST03_ITEM', 'IMPORTE_OPER', 'col', 5, 'TEXTBOX', 'IMPORTE', 'DER'),
  ('LST03_ITEM', 'LST03_ITEM', 'COD_OPER', 'col', 6, 'TEXTBOX', 'NUMERO', 'DER'),
  ('LST03_ITEM', 'LST03_ITEM', 'NIF_DEC', 'col', 7, 'TEXTBOX', '', ''),
  ('LST03_ITEM', 'LST03_ITEM', 'NIF', 'col', 8, 'TEXTBOX', '', ''),
  ('LST03_ITEM', 'LST03_ITEM', 'COD_REP', 'col', 9, 'TEXTBOX', '', ''),
  ('LST03_ITEM', 'LST03_ITEM', 'SITUACION', 'col', 10, 'TEXTBOX', 'NUMERO', 'DER');
