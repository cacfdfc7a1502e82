-- LISTA_CLAVEOPERACION: operation keys A-G. Keys A, B, D, E, F, G are declared above
-- 3,005.06 a year and C above 300.51; only B and F carry cash amounts; D and E are for
-- public bodies and the entities of LISTA_NIFS_ENTIDADES.
CREATE TABLE LISTA_CLAVEOPERACION (
  CODIGO   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY
           CHECK (CODIGO IN ('A', 'B', 'C', 'D', 'E', 'F', 'G')),
  TXT_CAS  TEXT COLLATE NOCASE NOT NULL CHECK (TRIM(TXT_CAS) <> ''),
  TXT_EUS  TEXT COLLATE NOCASE NOT NULL CHECK (TRIM(TXT_EUS) <> '')
);
INSERT INTO LISTA_CLAVEOPERACION (CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('A', 'Adquisiciones de bienes y servicios',
        'Ondasun eta zerbitzuen erosketak'),
  ('B', 'Entregas de bienes y prestaciones de servicios',
        'Ondasun-emateak eta zerbitzu-prestazioak'),
  ('C', 'Cobros por cuenta de terceros',
        'Hirugarrenen kontura egindako kobrantzak'),
  ('D', 'Adquisiciones de entidades públicas fuera de actividad empresarial',
        'Erakunde publikoek enpresa-jardueratik kanpo egindako erosketak'),
  ('E', 'Subvenciones y ayudas satisfechas por entidades públicas',
        'Erakunde publikoek ordaindutako diru-laguntzak eta laguntzak'),
  ('F', 'Ventas de agencias de viajes',
        'Bidaia-agentzien salmentak'),
  ('G', 'Adquisiciones de agencias de viajes',
        'Bidaia-agentzien erosketak');
