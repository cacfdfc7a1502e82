-- DefGListas: the columns of the list control's lists, one row per column in dgPosicion order.
-- dgAncho in twips (0: in the query but not shown); dgMaxLong: the printed width; dgClave "X":
-- a key field by which the list positions on a row. dgTabla names a view of the write database.
CREATE TABLE DefGListas (
  dgNombre      TEXT COLLATE NOCASE NOT NULL,
  dgPosicion    INTEGER NOT NULL,
  dgAlineacion  TEXT,
  dgMaxLong     INTEGER,
  dgAncho       INTEGER,
  dgOrigenDato  TEXT,
  dgTipoDato    TEXT,
  dgTabla       TEXT,
  dgClave       TEXT,
  dgTextoCAS    TEXT,
  dgTextoEUS    TEXT,
  PRIMARY KEY (dgNombre, dgPosicion)
);
INSERT INTO DefGListas (dgNombre, dgPosicion, dgAlineacion, dgMaxLong, dgAncho, dgOrigenDato, dgTipoDato,
                        dgTabla, dgClave, dgTextoCAS, dgTextoEUS) VALUES
  -- Filers (F_DECLARANTE_LISTA).
  ('LST01_ITEM', 1, 'I', 9, 1800, 'C010_NIF', 'STR', 'LST01', 'X', 'NIF', 'IFZ'),
  ('LST01_ITEM', 2, 'I', 40, 8700, 'C020_NOMBRE', 'STR', 'LST01', '', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'),
  ('LST01_ITEM', 3, 'C', 1, 0, 'MARCA', 'STR', 'LST01', '', 'Marca', 'Marka'),
  -- Declared parties of a filer (F_DECLARADO_LISTA); internal tax ids show blank.
  ('LST02_ITEM', 1, 'I', 9, 1800, 'NIF_VISIBLE', 'STR', 'LST02', '', 'NIF', 'IFZ'),
  ('LST02_ITEM', 2, 'I', 40, 3250, 'NOMBRE', 'STR', 'LST02', '', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'),
  ('LST02_ITEM', 3, 'I', 9, 1800, 'NIF_REP', 'STR', 'LST02', '', 'NIF representante', 'Ordezkariaren IFZ'),
  ('LST02_ITEM', 4, 'C', 5, 1200, 'PROVINCIA_PAIS_COD', 'STR', 'LST02', '', 'Prov./País', 'Prob./Herr.'),
  ('LST02_ITEM', 5, 'C', 5, 750, 'CLAVE_OPER', 'STR', 'LST02', '', 'Clave', 'Gakoa'),
  ('LST02_ITEM', 6, 'D', 16, 1700, 'IMPORTE_OPER', 'IMP', 'LST02', '', 'Importe', 'Zenbatekoa'),
  ('LST02_ITEM', 7, 'I', 9, 0, 'NIF', 'STR', 'LST02', 'X', 'NIF', 'IFZ'),
  ('LST02_ITEM', 8, 'I', 5, 0, 'COD_REP', 'STR', 'LST02', 'X', 'Código representante', 'Ordezkariaren kodea'),
  ('LST02_ITEM', 9, 'D', 9, 0, 'COD_OPER', 'LNG', 'LST02', 'X', 'Número de operación', 'Eragiketaren zenbakia'),
  ('LST02_ITEM', 10, 'C', 1, 0, 'MARCA', 'STR', 'LST02', '', 'Marca', 'Marka'),
  -- Rentals of a declared party (F_ARRENDAMIENTO_DDO_LISTA).
  ('LST03_ITEM', 1, 'I', 40, 4800, 'VIA', 'STR', 'LST03', '', 'Vía pública', 'Bide publikoa'),
  ('LST03_ITEM', 2, 'C', 5, 1000, 'NUMERO', 'STR', 'LST03', '', 'Número', 'Zenbakia'),
  ('LST03_ITEM', 3, 'I', 30, 3000, 'MUNICIPIO', 'STR', 'LST03', '', 'Municipio', 'Udalerria'),
  ('LST03_ITEM', 4, 'D', 16, 1700, 'IMPORTE_OPER', 'IMP', 'LST03', '', 'Importe', 'Zenbatekoa'),
  ('LST03_ITEM', 5, 'D', 9, 0, 'COD_ARREN', 'LNG', 'LST03', 'X', 'Número de arrendamiento', 'Errentamenduaren zenbakia'),
  ('LST03_ITEM', 6, 'D', 9, 0, 'COD_OPER', 'LNG', 'LST03', '', 'Número de operación', 'Eragiketaren zenbakia'),
  -- Rentals of a filer with their declared party (F_ARRENDAMIENTO_DEC_LISTA).
  ('LST04_ITEM', 1, 'I', 9, 1800, 'NIF_VISIBLE', 'STR', 'LST04', '', 'NIF', 'IFZ'),
  ('LST04_ITEM', 2, 'I', 40, 2900, 'NOMBRE', 'STR', 'LST04', '', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena'),
  ('LST04_ITEM', 3, 'I', 40, 2500, 'VIA', 'STR', 'LST04', '', 'Vía pública', 'Bide publikoa'),
  ('LST04_ITEM', 4, 'I', 30, 1600, 'MUNICIPIO', 'STR', 'LST04', '', 'Municipio', 'Udalerria'),
  ('LST04_ITEM', 5, 'D', 16, 1700, 'IMPORTE_OPER', 'IMP', 'LST04', '', 'Importe', 'Zenbatekoa'),
  ('LST04_ITEM', 6, 'I', 9, 0, 'NIF', 'STR', 'LST04', '', 'NIF', 'IFZ'),
  ('LST04_ITEM', 7, 'I', 5, 0, 'COD_REP', 'STR', 'LST04', '', 'Código representante', 'Ordezkariaren kodea'),
  ('LST04_ITEM', 8, 'D', 9, 0, 'COD_OPER', 'LNG', 'LST04', '', 'Número de operación', 'Eragiketaren zenbakia'),
  ('LST04_ITEM', 9, 'D', 9, 0, 'COD_ARREN', 'LNG', 'LST04', 'X', 'Número de arrendamiento', 'Errentamenduaren zenbakia'),
  ('LST04_ITEM', 10, 'C', 5, 0, 'PROVINCIA_PAIS_COD', 'STR', 'LST04', '', 'Prov./País', 'Prob./Herr.'),
  ('LST04_ITEM', 11, 'C', 1, 0, 'MARCA', 'STR', 'LST04', '', 'Marca', 'Marka');
