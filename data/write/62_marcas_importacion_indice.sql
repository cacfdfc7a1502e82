-- An import marks a filer by deleting its identifier and adding it again: found through this
-- index, not by reading every mark, so that marking stays as quick with many filers as with one.
-- Rows and columns are as above; values compare without regard to case, as the column does.
CREATE INDEX MARCAS_IMPORTACION_IDENTIFICADOR ON MARCAS_IMPORTACION (IDENTIFICADOR);
