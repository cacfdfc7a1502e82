-- MI_FORMATO_ERRORES: the error file's layout. It is the table MI_FORMATO_LOG of the read database
-- (the filing driver's reading of the same file) under the module's name, so that writer and
-- reader never disagree.
ALTER TABLE MI_FORMATO_LOG RENAME TO MI_FORMATO_ERRORES;
