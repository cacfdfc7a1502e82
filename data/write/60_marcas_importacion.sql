-- MARCAS_IMPORTACION: identifiers marked by imports (trimmed, upper case, each once).
-- Same design as the table the import creates when missing: one column, no key, no index.
CREATE TABLE MARCAS_IMPORTACION (IDENTIFICADOR TEXT(50) COLLATE NOCASE);
