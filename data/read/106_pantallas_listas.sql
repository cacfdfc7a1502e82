-- List windows (filers, declared parties, rentals of a filer and of an operation) and the picker
-- of a rental's declared party: their captions and the grid line of the picker (LST05_ITEM).

-- The picker's grid line binds every property of LST05_ITEM in its definition order.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('LST05_ITEM', 'LST05_ITEM', 'MARCA', 'col', 1, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'NIF', 'col', 2, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'NIF_REP', 'col', 3, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'NIF_VISIBLE', 'col', 4, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'COD_REP', 'col', 5, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'COD_OPER', 'col', 6, 'TEXTBOX', 'NUMERO', 'DER'),
  ('LST05_ITEM', 'LST05_ITEM', 'TIPO_DECLARADO', 'col', 7, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'NOMBRE', 'col', 8, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'IMPORTE_OPER', 'col', 9, 'TEXTBOX', 'IMPORTE', 'DER'),
  ('LST05_ITEM', 'LST05_ITEM', 'PROVINCIA_PAIS_COD', 'col', 10, 'TEXTBOX', '', ''),
  ('LST05_ITEM', 'LST05_ITEM', 'NIF_DEC', 'col', 11, 'TEXTBOX', '', '');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_DECLARANTE_LISTA', 'F_DECLARANTE_LISTA', -1, 'Declarantes', 'Aitortzaileak', 'FORM'),
  ('F_DECLARANTE_LISTA', 'lblTitulo', 0, 'Lista de declarantes', 'Aitortzaileen zerrenda', 'LABEL'),
  ('F_DECLARANTE_LISTA', 'LblDat', 0, 'Declarantes de la declaración anual de operaciones con terceros', 'Hirugarrenekin egindako eragiketen urteko aitorpenaren aitortzaileak', 'LABEL'),
  ('F_DECLARANTE_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 3, '&Declarados', 'A&itortuak', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 4, '&Salir', '&Irten', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 5, 'Modificar &NIF', '&IFZ aldatu', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 6, '&Arrendamientos', '&Errentamenduak', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'cmd', 7, '&Otras opciones', 'Beste au&kera batzuk', 'BOTON'),
  ('F_DECLARANTE_LISTA', 'mnuDocAdjuntos', 1, '&Escrito de rectificación', '&Zuzenketa-idazkia', 'MENU'),
  ('F_DECLARANTE_LISTA', 'mnuDocAdjuntos', 2, '&Contestación a requerimiento', '&Errekerimenduari erantzuna', 'MENU'),
  ('F_DECLARANTE_LISTA', 'mnuDocAdjuntos', 3, '&Recurso de reposición', '&Berraztertzeko errekurtsoa', 'MENU'),

  ('F_DECLARADO_LISTA', 'F_DECLARADO_LISTA', -1, 'Declarados', 'Aitortuak', 'FORM'),
  ('F_DECLARADO_LISTA', 'lblTitulo', 0, 'Lista de declarados', 'Aitortuen zerrenda', 'LABEL'),
  ('F_DECLARADO_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
  ('F_DECLARADO_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
  ('F_DECLARADO_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
  ('F_DECLARADO_LISTA', 'cmd', 3, 'Modificar &NIF', '&IFZ aldatu', 'BOTON'),
  ('F_DECLARADO_LISTA', 'cmd', 4, '&Salir', '&Irten', 'BOTON'),
  ('F_DECLARADO_LISTA', 'cmd', 6, '&Arrendamientos', '&Errentamenduak', 'BOTON'),

  ('F_ARRENDAMIENTO_DEC_LISTA', 'F_ARRENDAMIENTO_DEC_LISTA', -1, 'Arrendamientos del declarante', 'Aitortzailearen errentamenduak', 'FORM'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'lblTitulo', 0, 'Arrendamientos de locales de negocio', 'Negozio-lokalen errentamenduak', 'LABEL'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'cmd', 3, 'Modificar &NIF', '&IFZ aldatu', 'BOTON'),
  ('F_ARRENDAMIENTO_DEC_LISTA', 'cmd', 4, '&Salir', '&Irten', 'BOTON'),

  ('F_ARRENDAMIENTO_DDO_LISTA', 'F_ARRENDAMIENTO_DDO_LISTA', -1, 'Arrendamientos del declarado', 'Aitortuaren errentamenduak', 'FORM'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'lblTitulo', 0, 'Lista de arrendadores / arrendatarios', 'Errentatzaileen / errentarien zerrenda', 'LABEL'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'Lbl', 0, 'Operaciones de arrendamiento', 'Errentamendu-eragiketak', 'LABEL'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'Lbl', 1, 'Valor máximo de la suma', 'Baturaren gehieneko balioa', 'LABEL'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'Lbl', 3, 'Suma total', 'Batura guztira', 'LABEL'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
  ('F_ARRENDAMIENTO_DDO_LISTA', 'cmd', 3, '&Salir', '&Irten', 'BOTON'),

  ('F_DECLARADO_ARREN_LISTA', 'F_DECLARADO_ARREN_LISTA', -1, 'Escoger declarado', 'Aitortua aukeratu', 'FORM'),
  ('F_DECLARADO_ARREN_LISTA', 'Lbl', 0, 'Escoja el declarado (con operación B de arrendamiento) al que va a asociar el arrendamiento', 'Aukeratu errentamendua zein aitorturi lotuko diozun (B errentamendu-eragiketa duena)', 'LABEL'),
  ('F_DECLARADO_ARREN_LISTA', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_DECLARADO_ARREN_LISTA', 'cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
