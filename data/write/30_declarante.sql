-- DECLARANTE: one row per filer. The filer's name lives in PERSONAS, which must hold a row for
-- the NIF (a change to a tax id without person row fails as "related record required").
-- FECHA/HORA/DESTINO are the filing stamp, written as text by the filing run.
CREATE TABLE DECLARANTE (
  NIF              TEXT COLLATE NOCASE NOT NULL PRIMARY KEY
                   REFERENCES PERSONAS (NIF),
  NIF_REP          TEXT COLLATE NOCASE,
  TIPO_DEC         TEXT COLLATE NOCASE,
  TIPO_CONTACTO    TEXT COLLATE NOCASE,
  NOM_CONTACTO     TEXT COLLATE NOCASE,
  TEL_CONTACTO     TEXT COLLATE NOCASE,
  E_MAIL_CONTACTO  TEXT COLLATE NOCASE,
  NOMBRE_REP       TEXT COLLATE NOCASE,
  CARGO_REP        TEXT COLLATE NOCASE,
  NUMERO           INTEGER,
  MARCA            TEXT COLLATE NOCASE,
  FECHA            TEXT COLLATE NOCASE,
  HORA             TEXT COLLATE NOCASE,
  DESTINO          TEXT COLLATE NOCASE,
  NUM_POS          INTEGER,
  PROVINCIA_COD    INTEGER
);
