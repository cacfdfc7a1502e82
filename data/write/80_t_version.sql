-- T_VERSION: design version of the write database (the highest NUMERO). A database below 3
-- gets the rental clean-up when opened; the template carries the current design.
CREATE TABLE T_VERSION (NUMERO INTEGER);
INSERT INTO T_VERSION (NUMERO) VALUES (3);
