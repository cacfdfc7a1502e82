-- PERSONAS: one row per tax id, shared by the submitter, the filers and the declared parties.
-- A party without a tax id of its own is stored under an internal id "~~" + 7 digits.
-- Either a province (PRO_COD/PRO_DES, country "0") or a country (PAIS_COD/PAIS_DES, province 0).
CREATE TABLE PERSONAS (
  NIF       TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  NOMBRE    TEXT COLLATE NOCASE,
  PRO_COD   INTEGER,
  PRO_DES   TEXT COLLATE NOCASE,
  PAIS_COD  TEXT COLLATE NOCASE,
  PAIS_DES  TEXT COLLATE NOCASE
);
