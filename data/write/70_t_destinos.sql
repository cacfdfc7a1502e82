-- T_DESTINOS: descriptions of DECLARANTE.DESTINO for the filing list. Not carried by transfers.
CREATE TABLE T_DESTINOS (
  DESTINO  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  DES_CAS  TEXT COLLATE NOCASE,
  DES_EUS  TEXT COLLATE NOCASE
);
INSERT INTO T_DESTINOS (DESTINO, DES_CAS, DES_EUS) VALUES
  ('-', 'Copiado del ejercicio anterior', 'Aurreko ekitalditik kopiatua'),
  ('P', 'Presentación en papel', 'Paperezko aurkezpena'),
  ('I', 'Presentación por Internet', 'Interneteko aurkezpena');
