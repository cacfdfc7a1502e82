-- DECLARANTE: a filer; fills records "1" and "8" (counters 1xx and 8xx). Its tax id is
-- repeated in every record of its declaration (TAG).
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, NUM, CONTADOR, TIPO, TIPO_DATO, TAG,
                     OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, SUBPARTIDA,
                     DECIMALES) VALUES
  ('DECLARANTE', 1, 'NIF', 9, 103, 'STR', 'TEXTO', 'C203,C803,C903', 'S', 'N', 'NIF del declarante', 'Aitortzailearen IFZa', '', '', 0),
  ('DECLARANTE', 2, 'NOMBRE', 40, 105, 'STR', 'TEXTO', '', 'S', 'N', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', '', '', 0),
  ('DECLARANTE', 3, 'NIF_REP', 9, 118, 'STR', 'TEXTO', '', 'N', 'N', 'NIF del representante legal', 'Lege-ordezkariaren IFZa', '', '', 0),
  ('DECLARANTE', 4, 'TIPO_DEC', 1, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Tipo de declaración', 'Aitorpen mota', 'N', '', 0),
  ('DECLARANTE', 5, 'TIPO_CONTACTO', 1, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Tipo de persona de contacto', 'Harremanetarako pertsona mota', 'P', '', 0),
  ('DECLARANTE', 6, 'NOM_CONTACTO', 40, 108, 'STR', 'TEXTO', '', 'S', 'N', 'Persona de contacto', 'Harremanetarako pertsona', '', '', 0),
  ('DECLARANTE', 7, 'TEL_CONTACTO', 9, 107, 'STR', 'TEXTO', '', 'S', 'N', 'Teléfono de contacto', 'Harremanetarako telefonoa', '', '', 0),
  ('DECLARANTE', 8, 'E_MAIL_CONTACTO', 50, 811, 'STR', 'TEXTO', '', 'N', 'N', 'Correo electrónico de contacto', 'Harremanetarako helbide elektronikoa', '', '', 0),
  ('DECLARANTE', 9, 'NOMBRE_REP', 40, 809, 'STR', 'TEXTO', '', 'N', 'N', 'Nombre del representante', 'Ordezkariaren izena', '', '', 0),
  ('DECLARANTE', 10, 'CARGO_REP', 40, 810, 'STR', 'TEXTO', '', 'N', 'N', 'Cargo del representante', 'Ordezkariaren kargua', '', '', 0),
  ('DECLARANTE', 11, 'NUMERO', 10, 0, 'LNG', 'ENTERO', '', 'N', 'N', 'Número de declaración', 'Aitorpen-zenbakia', '', '', 0),
  ('DECLARANTE', 12, 'MARCA', 1, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Marca de error', 'Errore-marka', '', '', 0);
