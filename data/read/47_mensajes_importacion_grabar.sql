-- MENSAJES group IMP: texts of the storing of imported records, listed by the import's last step.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('IMP', 2, 'Declarado no importado: no se encuentran sus datos validados',
   'Aitortua ez da inportatu: ez dira aurkitu haren datu balioztatuak');
