-- MAESTRO_OBJETOS: the objects errors are registered against; ORDEN decides which object's
-- error is shown first.
CREATE TABLE MAESTRO_OBJETOS (
  OBJETO   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  DES_CAS  TEXT COLLATE NOCASE,
  DES_EUS  TEXT COLLATE NOCASE,
  ORDEN    INTEGER
);
INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES
  ('PRESENTADOR', 'Presentador', 'Aurkezlea', 1),
  ('DECLARANTE', 'Declarante', 'Aitortzailea', 2),
  ('DECLARADO', 'Declarado', 'Aitortua', 3),
  ('REG_DECLARADO', 'Registro de declarado', 'Aitortuaren erregistroa', 4),
  ('ARRENDAMIENTO', 'Arrendamiento', 'Errentamendua', 5),
  ('OTROS', 'Datos de la presentación', 'Aurkezpenaren datuak', 6);
