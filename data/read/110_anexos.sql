-- Lists of the attached-documents library: models with their fiscal years and period types
-- ("A" annual, "T" quarterly, "M" monthly), tax concepts and the receiving office (one row).
CREATE TABLE ANX_MOD_EJ_PER (
  MODELO        TEXT COLLATE NOCASE NOT NULL,
  EJERCICIO     INTEGER NOT NULL,
  TIPO_PERIODO  TEXT COLLATE NOCASE NOT NULL CHECK (TIPO_PERIODO IN ('A', 'T', 'M')),
  PRIMARY KEY (MODELO, EJERCICIO, TIPO_PERIODO)
);
INSERT INTO ANX_MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PERIODO) VALUES
  ('347', 2008, 'A'), ('347', 2009, 'A'), ('347', 2010, 'A'),
  ('200', 2008, 'A'), ('200', 2009, 'A'), ('200', 2010, 'A'),
  ('220', 2008, 'A'), ('220', 2009, 'A'), ('220', 2010, 'A'),
  ('303', 2008, 'T'), ('303', 2008, 'M'), ('303', 2009, 'T'), ('303', 2009, 'M'),
  ('303', 2010, 'T'), ('303', 2010, 'M');

CREATE TABLE ANX_CONCEPTOS (
  [INDEX]   INTEGER NOT NULL PRIMARY KEY,
  CONC_CAS  TEXT,
  CONC_EUS  TEXT
);
INSERT INTO ANX_CONCEPTOS ([INDEX], CONC_CAS, CONC_EUS) VALUES
  (1, 'Modelo 347 - Declaración anual de operaciones con terceras personas',
      '347 eredua - Hirugarren pertsonekin egindako eragiketen urteko aitorpena'),
  (2, 'Modelo 200 - Impuesto sobre Sociedades', '200 eredua - Sozietateen gaineko Zerga'),
  (3, 'Modelo 220 - Impuesto sobre Sociedades, grupos fiscales',
      '220 eredua - Sozietateen gaineko Zerga, zerga taldeak'),
  (4, 'Modelo 303 - Impuesto sobre el Valor Añadido', '303 eredua - Balio Erantsiaren gaineko Zerga');

CREATE TABLE ANX_ORGANO (
  [INDEX]  INTEGER NOT NULL PRIMARY KEY,
  ORG_CAS  TEXT,
  ORG_EUS  TEXT
);
INSERT INTO ANX_ORGANO ([INDEX], ORG_CAS, ORG_EUS) VALUES
  (1, 'Servicio de Gestión de Impuestos Directos', 'Zuzeneko Zergak Kudeatzeko Zerbitzua');
