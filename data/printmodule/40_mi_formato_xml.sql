-- MI_FORMATO_XML: the sections of the electronic filing file, one row per element, in ORDEN
-- order (the rows of a section are consecutive).
--   R0   header: model, fiscal year, the program's version, date and time of creation;
--   RI   identification of each declaration: tax id, name and kind ("P" submitter, "D" filer),
--        from the print module's own counters 5201-5203;
--   RPP  the submitter's declaration of a collective filing: the fields of records "0" and "6";
--   RPD  each filer's declaration: the fields of records "1" and "8", then one group per declared
--        party (table DECLARADOS, record "2", elements "D_" + field + party number) and per
--        rental (table INMUEBLES, record "3", elements "I_" + field + rental number);
--   RC   the envelope's control section: the keyed mark of the filing file, date and time.
-- RPP and RPD are derived from the data file's layouts, so the two never disagree: every field
-- with a counter except the record-identifying ones (DEFINE_REG "S"), the fillers and hidden
-- fields, and a field that repeats an object property given earlier in the declaration (the
-- tax id, model and year each record carries).
CREATE TABLE MI_FORMATO_XML (
  TIPO_REG    TEXT COLLATE NOCASE NOT NULL,
  ORDEN       INTEGER NOT NULL PRIMARY KEY,
  NOMBRE      TEXT COLLATE NOCASE NOT NULL,
  CONTADOR    TEXT,
  VALOR       TEXT,
  OBJETO      TEXT COLLATE NOCASE,
  PROPIEDAD   TEXT COLLATE NOCASE,
  TRATABLE    TEXT,
  IMPRIMIBLE  TEXT,
  TIPO_DATO   TEXT COLLATE NOCASE,
  LONGITUD    INTEGER,
  TABLA       TEXT COLLATE NOCASE,
  FTO         TEXT,
  BILING      TEXT,
  GENERABLE   TEXT
);
INSERT INTO MI_FORMATO_XML (TIPO_REG, ORDEN, NOMBRE, CONTADOR, VALOR, OBJETO, PROPIEDAD, TRATABLE, IMPRIMIBLE,
  TIPO_DATO, LONGITUD, TABLA, FTO, BILING, GENERABLE) VALUES
  ('R0', 1, 'MODELO', '0', '347', '', '', 'N', 'N', 'TXT', 3, '', '', 'N', 'S'),
  ('R0', 2, 'EJERCICIO', '0', '2010', '', '', 'N', 'N', 'TXT', 4, '', '', 'N', 'S'),
  ('R0', 3, 'VERSION', '0', '', '', '', 'N', 'N', 'TXT', 20, '', '', 'N', 'S'),
  ('R0', 4, 'FCREAC', '0', '', '', '', 'N', 'N', 'TXT', 8, '', '', 'N', 'S'),
  ('R0', 5, 'HCREAC', '0', '', '', '', 'N', 'N', 'TXT', 6, '', '', 'N', 'S'),
  ('RI', 11, 'NIF', '5201', '', 'OTROS', 'NIF', 'N', 'N', 'TXT', 9, '', '', 'N', 'S'),
  ('RI', 12, 'NOMBRE', '5202', '', 'OTROS', 'NOMBRE', 'N', 'N', 'TXT', 40, '', '', 'N', 'S'),
  ('RI', 13, 'TIPO', '5203', '', 'OTROS', 'TIPO', 'N', 'N', 'TXT', 1, '', '', 'N', 'S'),
  ('RC', 9001, 'HASH', '0', '', '', '', 'N', 'N', 'TXT', 32, '', '', 'N', 'S'),
  ('RC', 9002, 'FCREAC', '0', '', '', '', 'N', 'N', 'TXT', 8, '', '', 'N', 'S'),
  ('RC', 9003, 'HCREAC', '0', '', '', '', 'N', 'N', 'TXT', 6, '', '', 'N', 'S');

-- The fields of a layout that go into the declaration's section.
CREATE TEMP VIEW XML_CAMPOS AS
SELECT f.*,
       CASE f.TIPO_REG WHEN '0' THEN 1000 WHEN '6' THEN 1100
                       WHEN '1' THEN 2000 WHEN '8' THEN 2100 WHEN '2' THEN 2200 WHEN '3' THEN 2300 END AS BASE
  FROM MI_FORMATO_ENTRADA f
 WHERE CAST(f.CONTADOR AS INTEGER) <> 0
   AND UPPER(TRIM(COALESCE(f.DEFINE_REG, ''))) <> 'S'
   AND UPPER(COALESCE(f.TIPO_VISOR, '')) NOT LIKE '%FILLER%'
   AND UPPER(COALESCE(f.TIPO_VISOR, '')) NOT LIKE '%OCULTO%';

INSERT INTO MI_FORMATO_XML (TIPO_REG, ORDEN, NOMBRE, CONTADOR, VALOR, OBJETO, PROPIEDAD, TRATABLE, IMPRIMIBLE,
  TIPO_DATO, LONGITUD, TABLA, FTO, BILING, GENERABLE)
SELECT CASE WHEN c.TIPO_REG IN ('0', '6') THEN 'RPP' ELSE 'RPD' END,
       c.BASE + c.ORDEN,
       CASE c.TIPO_REG WHEN '2' THEN 'D_' || c.NOMBRE WHEN '3' THEN 'I_' || c.NOMBRE ELSE c.NOMBRE END,
       c.CONTADOR, '', c.OBJETO, c.PROPIEDAD, 'S', 'S', c.TIPO_DATO, c.LONGITUD,
       CASE c.TIPO_REG WHEN '2' THEN 'DECLARADOS' WHEN '3' THEN 'INMUEBLES' ELSE '' END,
       CASE WHEN c.TIPO_REG IN ('2', '3') THEN '00000' ELSE '' END,
       'N', 'S'
  FROM XML_CAMPOS c
 WHERE c.BASE IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM XML_CAMPOS p
                    WHERE (CASE WHEN p.TIPO_REG IN ('0', '6') THEN 'P' ELSE 'D' END)
                          = (CASE WHEN c.TIPO_REG IN ('0', '6') THEN 'P' ELSE 'D' END)
                      AND p.BASE < c.BASE AND p.TIPO_REG IN ('0', '1', '8')
                      AND p.OBJETO = c.OBJETO AND p.PROPIEDAD = c.PROPIEDAD)
 ORDER BY c.BASE + c.ORDEN;

DROP VIEW XML_CAMPOS;
