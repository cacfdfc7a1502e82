-- Filer edit window F_DECLARANTE: its bound text boxes (object DECLARANTE) and its captions.
-- The declaration type and the contact person are option buttons the window maps itself.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('F_DECLARANTE', 'DECLARANTE', 'NIF', 'Txt', 0, 'CUSTOM_TEXTBOX', 'NIF', ''),
  ('F_DECLARANTE', 'DECLARANTE', 'NOMBRE', 'Txt', 1, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_DECLARANTE', 'DECLARANTE', 'E_MAIL_CONTACTO', 'Txt', 6, 'CUSTOM_TEXTBOX', 'TEXTO_LIBRE', ''),
  ('F_DECLARANTE', 'DECLARANTE', 'NIF_REP', 'Txt', 11, 'CUSTOM_TEXTBOX', 'NIF', ''),
  ('F_DECLARANTE', 'DECLARANTE', 'NOMBRE_REP', 'Txt', 12, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_DECLARANTE', 'DECLARANTE', 'NOM_CONTACTO', 'Txt', 13, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_DECLARANTE', 'DECLARANTE', 'TEL_CONTACTO', 'Txt', 14, 'CUSTOM_TEXTBOX', 'TELEFONO', ''),
  ('F_DECLARANTE', 'DECLARANTE', 'CARGO_REP', 'Txt', 15, 'CUSTOM_TEXTBOX', 'TEXTO', '');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_DECLARANTE', 'F_DECLARANTE', -1, 'Declarante', 'Aitortzailea', 'FORM'),
  ('F_DECLARANTE', 'lblTitulo', 0, 'Datos del declarante', 'Aitortzailearen datuak', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 0, 'NIF', 'IFZ', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 1, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 2, 'NIF del representante legal', 'Lege-ordezkariaren IFZ', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 3, '(Indicar solo si el declarante es menor de edad)', '(Aitortzailea adingabea bada bakarrik)', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 6, 'Correo electrónico', 'Posta elektronikoa', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 12, 'Representante', 'Ordezkaria', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 13, 'Apellidos y nombre', 'Abizenak eta izena', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 14, 'Teléfono', 'Telefonoa', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 15, 'Tipo de declaración', 'Aitorpen mota', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 16, 'Apellidos y nombre', 'Abizenak eta izena', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 17, 'Cargo o empleo', 'Kargua edo lanpostua', 'LABEL'),
  ('F_DECLARANTE', 'Lbl', 25, 'Persona de contacto', 'Harremanetarako pertsona', 'LABEL'),
  ('F_DECLARANTE', 'opt2', 0, 'Normal', 'Arrunta', 'OPTION'),
  ('F_DECLARANTE', 'opt2', 1, 'Complementaria', 'Osagarria', 'OPTION'),
  ('F_DECLARANTE', 'opt2', 2, 'Sustitutiva', 'Ordezkoa', 'OPTION'),
  ('F_DECLARANTE', 'opt1', 0, 'Es la misma que tiene el presentador', 'Aurkezlearena bera da', 'OPTION'),
  ('F_DECLARANTE', 'opt1', 1, 'Es el declarante', 'Aitortzailea bera da', 'OPTION'),
  ('F_DECLARANTE', 'opt1', 2, 'Es otra persona', 'Beste pertsona bat da', 'OPTION'),
  ('F_DECLARANTE', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_DECLARANTE', 'cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
