-- BLOQUEOS: one row per record held for editing; the unique key is the lock itself.
-- USUARIO names the holder's session file ("Usuario_nnnn.TXT"); VALOR is "-" for an empty key.
CREATE TABLE BLOQUEOS (
  OBJETO   TEXT COLLATE NOCASE NOT NULL,
  VALOR    TEXT COLLATE NOCASE NOT NULL,
  USUARIO  TEXT COLLATE NOCASE,
  UNIQUE (OBJETO, VALOR)
);
