-- LISTA_NIFS_ENTIDADES: tax ids of entities that may declare operation keys D and E without
-- being a local corporation, an administration body or an autonomous body by their tax id.
-- The code is the tax id (9 characters). The list is kept by the administration and shipped
-- empty: without rows, keys D and E are accepted only for public bodies recognised by their
-- tax id.
CREATE TABLE LISTA_NIFS_ENTIDADES (
  CODIGO   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (LENGTH(CODIGO) = 9),
  TXT_CAS  TEXT COLLATE NOCASE NOT NULL CHECK (TRIM(TXT_CAS) <> ''),
  TXT_EUS  TEXT COLLATE NOCASE NOT NULL CHECK (TRIM(TXT_EUS) <> '')
);
