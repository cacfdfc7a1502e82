-- OBJETOS: one row per property of each object: memory type (TIPO), data kind (TIPO_DATO),
-- length, decimals, default, counter in the filing records (CONTADOR) and descriptions.
-- Whole-number columns are never empty (an empty one reads as a conversion error).
-- TAG: comma list; "C"+n repeats the value at counter n, "IMP" writes an amount without ".".
CREATE TABLE OBJETOS (
  OBJETO                TEXT COLLATE NOCASE NOT NULL,
  ORDEN                 INTEGER NOT NULL,
  CAMPO                 TEXT COLLATE NOCASE NOT NULL,
  NUM                   INTEGER NOT NULL DEFAULT 0,
  LON_EXT               INTEGER NOT NULL DEFAULT 0,
  LON_SAL               INTEGER NOT NULL DEFAULT 0,
  CONTADOR              INTEGER NOT NULL DEFAULT 0,
  CONTADOR_ALTERNATIVO  INTEGER NOT NULL DEFAULT 0,
  TIPO                  TEXT COLLATE NOCASE NOT NULL
                        CHECK (TIPO IN ('CUR', 'LNG', 'BOO', 'STR')),
  TIPO_DATO             TEXT COLLATE NOCASE NOT NULL
                        CHECK (TIPO_DATO IN ('IMPORTE', 'ENTERO', 'ENTERO_EDIT', 'FECHA', 'REAL',
                                             'PORCENTAJE', 'TEXTO', 'EPIGRAFE', 'MARCA',
                                             'LOGICO', 'CODIGO')),
  TIPO_EXT              TEXT COLLATE NOCASE,
  TIPO_SAL              TEXT COLLATE NOCASE,
  MODALIDAD             TEXT COLLATE NOCASE,
  TAG                   TEXT COLLATE NOCASE,
  OBLIGATORIO           TEXT COLLATE NOCASE,
  ADMITE_NEG            TEXT COLLATE NOCASE,
  DES_CAS               TEXT COLLATE NOCASE,
  DES_EUS               TEXT COLLATE NOCASE,
  VAL_DEF               TEXT COLLATE NOCASE,
  PARTIDA               INTEGER NOT NULL DEFAULT 0,
  SUBPARTIDA            TEXT COLLATE NOCASE,
  DECIMALES             INTEGER NOT NULL DEFAULT 0,
  VAR_XML               TEXT COLLATE NOCASE,
  PRIMARY KEY (OBJETO, CAMPO),
  UNIQUE (OBJETO, ORDEN)
);
-- A box number belongs to one property of all objects.
CREATE UNIQUE INDEX OBJETOS_PARTIDA ON OBJETOS (PARTIDA) WHERE PARTIDA <> 0;
