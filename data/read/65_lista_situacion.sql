-- LISTA_SITUACION: situation of rented premises, codes 1-4 without gaps or leading zeros
-- (0, no situation, is not a row). 1 and 2 need a cadastral reference, 3 and 4 must not
-- carry one, 4 has no address.
CREATE TABLE LISTA_SITUACION (
  CODIGO   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY CHECK (CODIGO IN ('1', '2', '3', '4')),
  TXT_CAS  TEXT COLLATE NOCASE NOT NULL CHECK (TRIM(TXT_CAS) <> ''),
  TXT_EUS  TEXT COLLATE NOCASE NOT NULL CHECK (TRIM(TXT_EUS) <> '')
);
INSERT INTO LISTA_SITUACION (CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('1', 'Con referencia catastral, en provincias sin catastro propio',
        'Katastro-erreferentziaduna, katastro propiorik gabeko probintzietan'),
  ('2', 'Con referencia catastral, en provincias con catastro propio',
        'Katastro-erreferentziaduna, katastro propioa duten probintzietan'),
  ('3', 'Sin referencia catastral',
        'Katastro-erreferentziarik gabea'),
  ('4', 'Situado en el extranjero',
        'Atzerrian kokatua');
