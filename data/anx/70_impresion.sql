-- Print definitions of the three documents (pages, fields and lists follow per document).
INSERT INTO MI_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES
  ('REQ', 'Contestación a requerimiento', 'Errekerimenduari erantzuna', ''),
  ('REC', 'Escrito de rectificación', 'Zuzenketa idazkia', ''),
  ('REP', 'Recurso de reposición', 'Berraztertzeko errekurtsoa', '');
