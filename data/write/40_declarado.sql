-- DECLARADO: one row per operation a filer declares with a third party. COD_OPER numbers
-- operations across the whole database. A filer's tax-id change carries its operations along;
-- deleting a filer deletes its operations (and, through ARRENDAMIENTO, their rentals).
-- Duplicate operations are a validation error, not a key violation, so the index is not unique.
CREATE TABLE DECLARADO (
  COD_OPER            INTEGER NOT NULL PRIMARY KEY,
  NIF_DEC             TEXT COLLATE NOCASE NOT NULL
                      REFERENCES DECLARANTE (NIF) ON UPDATE CASCADE ON DELETE CASCADE,
  NIF                 TEXT COLLATE NOCASE REFERENCES PERSONAS (NIF),
  NIF_REP             TEXT COLLATE NOCASE,
  COD_REP             TEXT COLLATE NOCASE,
  NOMBRE_REP          TEXT COLLATE NOCASE,
  PROVINCIA_PAIS_COD  TEXT COLLATE NOCASE,
  PROVINCIA_PAIS      TEXT COLLATE NOCASE,
  CLAVE_OPER          TEXT COLLATE NOCASE,
  TIPO_OPER           TEXT COLLATE NOCASE,
  IMPORTE_OPER        NUMERIC,
  IMPORTE_METALICO    NUMERIC,
  IMPORTE_INMU_IVA    NUMERIC,
  EJ_DEVENGO          INTEGER,
  MARCA               TEXT COLLATE NOCASE,
  MARCA_REP           TEXT COLLATE NOCASE,
  TIPO_DECLARADO      TEXT COLLATE NOCASE
);
CREATE INDEX DECLARADO_OPERACION
  ON DECLARADO (NIF_DEC, NIF, NIF_REP, CLAVE_OPER, TIPO_OPER, COD_REP);
CREATE INDEX DECLARADO_NIF ON DECLARADO (NIF);
