-- Declared-party edit window F_DECLARADO: its bound text boxes (object DECLARADO) and captions.
-- The operation type is an option group the window maps itself; the rentals grid lines come from
-- the grid screen LST03_ITEM.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('F_DECLARADO', 'DECLARADO', 'NIF', 'Txt', 0, 'CUSTOM_TEXTBOX', 'NIF', ''),
  ('F_DECLARADO', 'DECLARADO', 'NOMBRE', 'Txt', 1, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_DECLARADO', 'DECLARADO', 'CLAVE_OPER', 'Txt', 3, 'CUSTOM_TEXTBOX', 'LETRA', ''),
  ('F_DECLARADO', 'DECLARADO', 'PROVINCIA_PAIS_COD', 'Txt', 4, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_DECLARADO', 'DECLARADO', 'PROVINCIA_PAIS', 'Txt', 5, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_DECLARADO', 'DECLARADO', 'IMPORTE_OPER', 'Txt', 6, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_DECLARADO', 'DECLARADO', 'IMPORTE_METALICO', 'Txt', 7, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_DECLARADO', 'DECLARADO', 'IMPORTE_INMU_IVA', 'Txt', 8, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_DECLARADO', 'DECLARADO', 'NIF_REP', 'Txt', 9, 'CUSTOM_TEXTBOX', 'NIF', ''),
  ('F_DECLARADO', 'DECLARADO', 'EJ_DEVENGO', 'Txt', 10, 'CUSTOM_TEXTBOX', 'NUMERO', '');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_DECLARADO', 'F_DECLARADO', -1, 'Declarado', 'Aitortua', 'FORM'),
  ('F_DECLARADO', 'lblTitulo', 0, 'Datos del declarado', 'Aitortuaren datuak', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 0, 'NIF', 'IFZ', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 1, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 3, 'Clave', 'Gakoa', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 4, 'Código de provincia/país', 'Probintziaren/herrialdearen kodea', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 6, 'Importe de la operación', 'Eragiketaren zenbatekoa', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 7, 'Importe percibido en metálico', 'Eskudirutan jasotako zenbatekoa', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 8, 'Importe de inmuebles sujetos a IVA', 'BEZari lotutako higiezinen zenbatekoa', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 9, 'NIF del representante legal', 'Lege-ordezkariaren IFZ', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 10, '(Indicar solo si el declarado es menor de edad)', '(Aitortua adingabea bada bakarrik)', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 11, 'Tipo de operación', 'Eragiketa mota', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 12, 'Ejercicio de devengo', 'Sortzapen-ekitaldia', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 13, 'Operaciones de arrendamiento asociadas', 'Lotutako errentamendu-eragiketak', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 14, 'Número', 'Kopurua', 'LABEL'),
  ('F_DECLARADO', 'Lbl', 15, 'Suma', 'Batura', 'LABEL'),
  ('F_DECLARADO', 'cmdL', 0, 'Provincias', 'Probintziak', 'BOTON'),
  ('F_DECLARADO', 'cmdL', 2, 'Países', 'Herrialdeak', 'BOTON'),
  ('F_DECLARADO', 'opt1', 0, 'Normal', 'Arrunta', 'OPTION'),
  ('F_DECLARADO', 'opt1', 1, 'Seguro', 'Asegurua', 'OPTION'),
  ('F_DECLARADO', 'opt1', 2, 'Arrendamiento', 'Errentamendua', 'OPTION'),
  ('F_DECLARADO', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_DECLARADO', 'cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
