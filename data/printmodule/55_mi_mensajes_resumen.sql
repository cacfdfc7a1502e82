-- MI_MENSAJES_MODIMP: the summary line of a paper run whose PDF the desktop could not open.
INSERT INTO MI_MENSAJES_MODIMP (CODIGO, TIPO, DES_CAS, DES_EUS) VALUES
  ('345', 'MEN', 'No se pudo abrir el PDF: ábralo desde su carpeta ({1})', 'Ezin izan da PDFa ireki: ireki ezazu bere karpetatik ({1})');
