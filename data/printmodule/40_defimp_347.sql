-- Print definitions of form 347: the declaration (document 347) and the information sheet of an
-- electronic filing (document HI347). Positions are twips from the top-left corner of the
-- printable area and match the page images of IMAGENES (one per page and language).
-- The boxes of the data file's records take their counter, value type and width from the record
-- layouts (MI_FORMATO_ENTRADA); only their placement is written here. Counters from 5001 are the
-- module's own values (copy label, labels, marks, barcode symbols, information-sheet values).

INSERT INTO MI_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES
  ('347', 'Modelo 347. Declaración anual de operaciones con terceras personas', '347 eredua. Hirugarren pertsonekin egindako eragiketen urteko aitorpena', 'BARRAS'),
  ('HI347', 'Hoja informativa de la presentación telemática', 'Aurkezpen telematikoaren informazio-orria', '');

INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ORDEN, ID_PAGINA, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, NUM_HOJA,
  ID_PAG_FTO_COMUN, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS) VALUES
  ('347', 1, '347_1', 'Declarante y resumen', 'Aitortzailea eta laburpena', '347_1_C.SVG', '347_1_E.SVG', '1', '', 'V', '', '', 'S', '', ''),
  ('347', 2, '347_2', 'Relación de declarados', 'Aitortuen zerrenda', '347_2_C.SVG', '347_2_E.SVG', '2', '', 'V', '', '', 'N', '', ''),
  ('347', 3, '347_3', 'Arrendamientos de locales de negocio', 'Negozio-lokalen errentamenduak', '347_3_C.SVG', '347_3_E.SVG', '3', '', 'V', '', '', 'N', '', ''),
  ('347', 4, '347_B', 'Códigos de barras', 'Barra-kodeak', '347_B_C.SVG', '347_B_E.SVG', '4', '', 'V', '', '', 'N', '', 'BARRAS=4'),
  ('HI347', 1, 'HI_1', 'Hoja informativa', 'Informazio-orria', 'HI_1_C.SVG', 'HI_1_E.SVG', '1', '', 'V', '', '', 'S', '', '');

-- Lists: ten declared parties and ten rentals per page, overflowing onto further copies of the
-- same page; twenty filings on the information sheet.
INSERT INTO MI_DEFIMP_LISTAS (ID_DOCUMENTO, ID_LISTA, ID_PAGINA, CONTADOR, NUM_LINEAS, SALTO, ORIENTACION,
  ID_PAGINA_ADICIONAL, ADI_PX, ADI_PY, ADI_NUM_LINEAS, SUBL_NUMERO, SUBL_SALTO, SUBL_TIPO, CAMPO_LIBRE) VALUES
  ('347', 'LST_DDO', '347_2', 0, 10, 700, 'F', '', 0, 0, 0, 0, 0, 'SIMPLE', ''),
  ('347', 'LST_ARR', '347_3', 0, 10, 900, 'F', '', 0, 0, 0, 0, 0, 'SIMPLE', ''),
  ('HI347', 'LST_HI', 'HI_1', 0, 20, 300, 'F', '', 0, 0, 0, 0, 0, 'SIMPLE', '');

-- The box master: every counted field of the record layouts, its box type from the field's data
-- and viewer types, then the module's own boxes.
INSERT OR IGNORE INTO [PARTIDAS MAESTRO] (CONTADOR, PARTIDA, TIPO)
  SELECT CAST(CONTADOR AS INTEGER), CAST(CONTADOR AS INTEGER),
         CASE WHEN TIPO_VISOR LIKE 'IMPORTE%' THEN 'IM'
              WHEN TIPO_DATO LIKE 'NUM%' THEN 'NU'
              ELSE 'AN' END
  FROM MI_FORMATO_ENTRADA WHERE CAST(CONTADOR AS INTEGER) <> 0;

CREATE TABLE MI_CAMPOS_MODULO (
  CONTADOR INTEGER NOT NULL PRIMARY KEY,
  TIPO TEXT NOT NULL,
  NUM INTEGER NOT NULL,
  ALINEACION TEXT NOT NULL,
  DESCRIPCION TEXT
);
INSERT INTO MI_CAMPOS_MODULO (CONTADOR, TIPO, NUM, ALINEACION, DESCRIPCION) VALUES
  (5001, 'T', 40, 'C', 'Ejemplar'),
  (5002, 'T', 13, 'I', 'Número de justificante'),
  (5003, 'B', 0, 'I', 'Etiqueta identificativa'),
  (5004, 'B', 0, 'I', 'Etiqueta del justificante'),
  (5005, 'T', 5, 'I', 'Marcas de control'),
  (5006, 'T', 9, 'D', 'Hoja de códigos de barras'),
  (5011, 'B', 0, 'I', 'Símbolo 1'),
  (5012, 'B', 0, 'I', 'Símbolo 2'),
  (5013, 'B', 0, 'I', 'Símbolo 3'),
  (5014, 'B', 0, 'I', 'Símbolo 4'),
  (5101, 'T', 80, 'I', 'Fichero de la presentación'),
  (5102, 'N', 15, 'D', 'Tamaño en bytes'),
  (5103, 'T', 19, 'I', 'Fecha y hora'),
  (5104, 'T', 40, 'I', 'Huella'),
  (5105, 'T', 5, 'I', 'Marcas de control'),
  (5106, 'N', 6, 'D', 'Declaraciones'),
  (5121, 'T', 9, 'I', 'NIF del declarante'),
  (5122, 'T', 40, 'I', 'Nombre del declarante'),
  (5123, 'N', 9, 'D', 'Declarados'),
  (5124, 'N', 9, 'D', 'Inmuebles'),
  (5125, 'I', 22, 'D', 'Importe total');
INSERT INTO [PARTIDAS MAESTRO] (CONTADOR, PARTIDA, TIPO)
  SELECT CONTADOR, CONTADOR, CASE TIPO WHEN 'I' THEN 'IM' WHEN 'N' THEN 'NU' ELSE 'AN' END FROM MI_CAMPOS_MODULO;

-- Placement by hand: page, box counter, position, list and list role.
CREATE TABLE MI_COLOCACION (
  ID_DOCUMENTO TEXT NOT NULL,
  ID_PAGINA TEXT NOT NULL,
  CONTADOR INTEGER NOT NULL,
  PX INTEGER NOT NULL,
  PY INTEGER NOT NULL,
  LST_ID TEXT NOT NULL DEFAULT '',
  LST_TIPO TEXT NOT NULL DEFAULT ''
);
INSERT INTO MI_COLOCACION (ID_DOCUMENTO, ID_PAGINA, CONTADOR, PX, PY) VALUES
  -- Page 1: the filer, the declaration, its totals, representative, signature, labels, control.
  ('347', '347_1', 5001, 6200, 1150),
  ('347', '347_1', 103, 400, 2000),
  ('347', '347_1', 105, 1700, 2000),
  ('347', '347_1', 107, 6000, 2000),
  ('347', '347_1', 108, 400, 2600),
  ('347', '347_1', 811, 4700, 2600),
  ('347', '347_1', 109, 400, 3600),
  ('347', '347_1', 110, 2400, 3600),
  ('347', '347_1', 111, 4400, 3600),
  ('347', '347_1', 113, 400, 4600),
  ('347', '347_1', 114, 4400, 4600),
  ('347', '347_1', 115, 400, 5200),
  ('347', '347_1', 116, 4400, 5200),
  ('347', '347_1', 118, 400, 6200),
  ('347', '347_1', 809, 1700, 6200),
  ('347', '347_1', 810, 1700, 6800),
  ('347', '347_1', 805, 400, 7800),
  ('347', '347_1', 806, 3600, 7800),
  ('347', '347_1', 807, 4200, 7800),
  ('347', '347_1', 808, 5400, 7800),
  ('347', '347_1', 5003, 400, 8800),
  ('347', '347_1', 5004, 5700, 8800),
  ('347', '347_1', 5002, 5700, 9600),
  ('347', '347_1', 5005, 400, 9600),
  -- Pages 2 and 3: the copy label and the filer above the list.
  ('347', '347_2', 5001, 6200, 1150),
  ('347', '347_2', 103, 400, 1850),
  ('347', '347_2', 105, 1700, 1850),
  ('347', '347_3', 5001, 6200, 1150),
  ('347', '347_3', 103, 400, 1850),
  ('347', '347_3', 105, 1700, 1850),
  -- Barcode sheet: copy label, filer, sheet number and four symbols.
  ('347', '347_B', 5001, 6200, 1150),
  ('347', '347_B', 103, 400, 1850),
  ('347', '347_B', 105, 1700, 1850),
  ('347', '347_B', 5006, 9400, 1850),
  ('347', '347_B', 5011, 500, 2500),
  ('347', '347_B', 5012, 500, 5700),
  ('347', '347_B', 5013, 500, 8900),
  ('347', '347_B', 5014, 500, 12100),
  -- Information sheet.
  ('HI347', 'HI_1', 5101, 400, 2000),
  ('HI347', 'HI_1', 5102, 400, 2600),
  ('HI347', 'HI_1', 5103, 2700, 2600),
  ('HI347', 'HI_1', 5105, 5000, 2600),
  ('HI347', 'HI_1', 5106, 6200, 2600),
  ('HI347', 'HI_1', 5104, 400, 3200);
INSERT INTO MI_COLOCACION (ID_DOCUMENTO, ID_PAGINA, CONTADOR, PX, PY, LST_ID, LST_TIPO) VALUES
  -- A declared party: two lines. Amounts are right-aligned in boxes of 96-twip characters (the
  -- 8-point fixed-pitch font); their headings on the page images end where the boxes end, so an
  -- amount stands under its own heading.
  ('347', '347_2', 205, 300, 3000, 'LST_DDO', 'DETALLE'),
  ('347', '347_2', 206, 1300, 3000, 'LST_DDO', 'DETALLE'),
  ('347', '347_2', 207, 2300, 3000, 'LST_DDO', 'DETALLE'),
  ('347', '347_2', 209, 6300, 3000, 'LST_DDO', 'DETALLE'),
  ('347', '347_2', 211, 7050, 3000, 'LST_DDO', 'DETALLE'),
  ('347', '347_2', 212, 7300, 3000, 'LST_DDO', 'DETALLE'),
  ('347', '347_2', 213, 2300, 3250, 'LST_DDO', 'DETALLE'),
  ('347', '347_2', 214, 3000, 3250, 'LST_DDO', 'DETALLE'),
  ('347', '347_2', 215, 3600, 3250, 'LST_DDO', 'DETALLE'),
  ('347', '347_2', 216, 5800, 3250, 'LST_DDO', 'DETALLE'),
  ('347', '347_2', 217, 8400, 3250, 'LST_DDO', 'DETALLE'),
  -- A rental: three lines.
  ('347', '347_3', 905, 300, 3000, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 906, 1300, 3000, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 907, 2300, 3000, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 910, 6400, 3000, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 911, 8800, 3000, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 912, 300, 3250, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 913, 2900, 3250, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 914, 3500, 3250, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 916, 8500, 3250, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 924, 300, 3500, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 925, 3400, 3500, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 927, 6500, 3500, 'LST_ARR', 'DETALLE'),
  ('347', '347_3', 928, 7000, 3500, 'LST_ARR', 'DETALLE'),
  -- A filing on the information sheet.
  ('HI347', 'HI_1', 5121, 300, 4600, 'LST_HI', 'DETALLE'),
  ('HI347', 'HI_1', 5122, 1300, 4600, 'LST_HI', 'DETALLE'),
  ('HI347', 'HI_1', 5123, 5300, 4600, 'LST_HI', 'DETALLE'),
  ('HI347', 'HI_1', 5124, 6300, 4600, 'LST_HI', 'DETALLE'),
  ('HI347', 'HI_1', 5125, 7400, 4600, 'LST_HI', 'DETALLE');

-- Fields of the record layouts: amounts right-aligned with room for the thousands points, the
-- decimal comma and the sign; counts right-aligned; everything else as wide as the record field.
INSERT INTO MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION, VITAL, TABLA,
  TAG, LST_ID, LST_VITAL, LST_TIPO, LST_FTO_COMUN)
  SELECT c.ID_DOCUMENTO, c.ID_PAGINA, c.PX, c.PY,
         CASE WHEN f.TIPO_VISOR LIKE 'IMPORTE%' THEN f.LONGITUD + (f.LONGITUD - 2) / 3 + 2 ELSE f.LONGITUD END,
         c.CONTADOR,
         CASE WHEN f.TIPO_VISOR LIKE 'IMPORTE%' THEN 'I' WHEN f.TIPO_VISOR LIKE 'NUMERO%' THEN 'N' ELSE 'T' END,
         CASE WHEN f.TIPO_VISOR LIKE 'IMPORTE%' OR f.TIPO_VISOR LIKE 'NUMERO%' THEN 'D' ELSE 'I' END,
         '', '', '', c.LST_ID, '', c.LST_TIPO, ''
  FROM MI_COLOCACION c JOIN MI_FORMATO_ENTRADA f ON CAST(f.CONTADOR AS INTEGER) = c.CONTADOR;
INSERT INTO MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION, VITAL, TABLA,
  TAG, LST_ID, LST_VITAL, LST_TIPO, LST_FTO_COMUN)
  SELECT c.ID_DOCUMENTO, c.ID_PAGINA, c.PX, c.PY, m.NUM, c.CONTADOR, m.TIPO, m.ALINEACION, '', '', '', c.LST_ID, '',
         c.LST_TIPO, ''
  FROM MI_COLOCACION c JOIN MI_CAMPOS_MODULO m ON m.CONTADOR = c.CONTADOR;
DROP TABLE MI_COLOCACION;
DROP TABLE MI_CAMPOS_MODULO;
