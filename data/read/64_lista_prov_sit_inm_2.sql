-- LISTA_PROV_SIT_INM_2: provinces with a cadastre of their own, where rented premises with a
-- cadastral reference take situation 2 (every other province takes situation 1).
-- Two-digit codes (keyed "K_" + code), Spanish description never empty.
CREATE TABLE LISTA_PROV_SIT_INM_2 (
  CODIGO   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY
           CHECK (LENGTH(CODIGO) = 2 AND CODIGO GLOB '[0-9][0-9]'),
  TXT_CAS  TEXT COLLATE NOCASE NOT NULL CHECK (TRIM(TXT_CAS) <> ''),
  TXT_EUS  TEXT COLLATE NOCASE NOT NULL CHECK (TRIM(TXT_EUS) <> '')
);
INSERT INTO LISTA_PROV_SIT_INM_2 (CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('01', 'ALAVA', 'ARABA'),
  ('20', 'GUIPUZCOA', 'GIPUZKOA'),
  ('31', 'NAVARRA', 'NAFARROA'),
  ('48', 'ORVALIA', 'ORVALIA');
