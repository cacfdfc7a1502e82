-- Query screens: what each selection box filters (CONSULTA_CAMPOS_SELECCION), the columns the
-- result list shows (CONSULTA_CAMPOS_SALIDA), the filter objects the boxes are bound to, and the
-- screens of both query windows and of the sort-order dialog. Both definition tables are read by
-- position: the column order after NOMBRE_PANTALLA is binding.

CREATE TABLE CONSULTA_CAMPOS_SELECCION (
  NOMBRE_PANTALLA  TEXT COLLATE NOCASE NOT NULL,
  NOMBRE_BD        TEXT NOT NULL,
  DESCRIPCION      TEXT NOT NULL DEFAULT '',
  TIPO_DATO_BD     TEXT NOT NULL,
  INDICE           INTEGER NOT NULL,
  ESPECIAL         TEXT NOT NULL DEFAULT '',
  OPERADOR         TEXT NOT NULL,
  PRIMARY KEY (NOMBRE_PANTALLA, INDICE)
);

CREATE TABLE CONSULTA_CAMPOS_SALIDA (
  NOMBRE_PANTALLA  TEXT COLLATE NOCASE NOT NULL,
  NOMBRE_BD        TEXT NOT NULL,
  DES_CAS          TEXT NOT NULL DEFAULT '',
  DES_CAS_ABR      TEXT NOT NULL DEFAULT '',
  DES_EUS          TEXT NOT NULL DEFAULT '',
  DES_EUS_ABR      TEXT NOT NULL DEFAULT '',
  ALINEACION       TEXT NOT NULL DEFAULT 'I',
  LONGITUD         TEXT NOT NULL DEFAULT '',
  TIPO_DATO        TEXT NOT NULL,
  ANCHURA_PAN      TEXT NOT NULL DEFAULT '',
  ANCHURA_IMP      TEXT NOT NULL DEFAULT '0',
  TOTALIZAR        TEXT NOT NULL DEFAULT '',
  INVISIBLE        TEXT NOT NULL DEFAULT '',
  ORDEN            INTEGER NOT NULL,
  PRIMARY KEY (NOMBRE_PANTALLA, ORDEN)
);

-- Declared parties. Txt(0) holds the chosen filer and Txt(8) the operation kind of the options:
-- both are filled by the window and hidden from the user.
INSERT INTO CONSULTA_CAMPOS_SELECCION (NOMBRE_PANTALLA, NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD, INDICE, ESPECIAL, OPERADOR) VALUES
  ('F_CONSULTA_DDOS', 'NIF_DEC', 'NIF del declarante', 'TXT', 0, 'S', '='),
  ('F_CONSULTA_DDOS', 'PROVINCIA_PAIS_COD', 'Código de provincia o país', 'TXT', 1, '', 'LIKE'),
  ('F_CONSULTA_DDOS', 'NOMBRE', 'Apellidos y nombre o razón social', 'TXT', 2, '', 'LIKE'),
  ('F_CONSULTA_DDOS', 'NIF_REP', 'NIF del representante legal', 'TXT', 3, '', 'LIKE'),
  ('F_CONSULTA_DDOS', 'IMPORTE_OPER', 'Importe de la operación desde', 'IMP', 4, '', '>='),
  ('F_CONSULTA_DDOS', 'IMPORTE_OPER', 'Importe de la operación hasta', 'IMP', 5, '', '<='),
  ('F_CONSULTA_DDOS', 'IMPORTE_METALICO', 'Importe en metálico desde', 'IMP', 6, '', '>='),
  ('F_CONSULTA_DDOS', 'CLAVE_OPER', 'Clave de operación', 'TXT', 7, '', '='),
  ('F_CONSULTA_DDOS', 'TIPO_OPER', 'Tipo de operación', 'TXT', 8, 'S', '='),
  ('F_CONSULTA_DDOS', 'IMPORTE_METALICO', 'Importe en metálico hasta', 'IMP', 9, '', '<='),
  ('F_CONSULTA_DDOS', 'IMPORTE_INMU_IVA', 'Importe de inmuebles desde', 'IMP', 10, '', '>='),
  ('F_CONSULTA_DDOS', 'IMPORTE_INMU_IVA', 'Importe de inmuebles hasta', 'IMP', 11, '', '<='),
  ('F_CONSULTA_DDOS', 'EJ_DEVENGO', 'Ejercicio de devengo', 'NUM', 12, '', '=');

-- Rentals. Txt(0) holds the chosen filer.
INSERT INTO CONSULTA_CAMPOS_SELECCION (NOMBRE_PANTALLA, NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD, INDICE, ESPECIAL, OPERADOR) VALUES
  ('F_CONSULTA_ARREN', 'NIF_DEC', 'NIF del declarante', 'TXT', 0, 'S', '='),
  ('F_CONSULTA_ARREN', 'PROVINCIA_COD', 'Código de provincia', 'NUM', 1, '', '='),
  ('F_CONSULTA_ARREN', 'NOMBRE', 'Apellidos y nombre o razón social', 'TXT', 2, '', 'LIKE'),
  ('F_CONSULTA_ARREN', 'REFERENCIA_CAT', 'Referencia catastral', 'TXT', 3, '', 'LIKE'),
  ('F_CONSULTA_ARREN', 'IMPORTE_OPER', 'Importe mínimo', 'IMP', 4, '', '>='),
  ('F_CONSULTA_ARREN', 'IMPORTE_OPER', 'Importe máximo', 'IMP', 5, '', '<='),
  ('F_CONSULTA_ARREN', 'SITUACION', 'Situación del inmueble', 'NUM', 6, '', '=');

-- Print widths: 1 + the sum of (ANCHURA_IMP + 1) stays within the 170 characters of a landscape
-- page. No column is totalled here: each window's controller totals its amount columns, so every
-- amount total shows and prints once, under the controller's description.
INSERT INTO CONSULTA_CAMPOS_SALIDA (NOMBRE_PANTALLA, NOMBRE_BD, DES_CAS, DES_CAS_ABR, DES_EUS, DES_EUS_ABR, ALINEACION,
    LONGITUD, TIPO_DATO, ANCHURA_PAN, ANCHURA_IMP, TOTALIZAR, INVISIBLE, ORDEN) VALUES
  ('F_CONSULTA_DDOS', 'NOMBRE', 'Apellidos y nombre o razón social', 'Nombre', 'Abizenak eta izena edo sozietatearen izena', 'Izena', 'I', '40', 'TXT', '3800', '40', '', '', 1),
  ('F_CONSULTA_DDOS', 'NIF_VISIBLE', 'NIF', '', 'IFZ', '', 'I', '9', 'TXT', '1200', '9', '', '', 2),
  ('F_CONSULTA_DDOS', 'NIF_REP', 'NIF representante', 'NIF repr.', 'Ordezkariaren IFZ', 'Ordezk. IFZ', 'I', '9', 'TXT', '1400', '11', '', '', 3),
  ('F_CONSULTA_DDOS', 'PROVINCIA_PAIS_COD', 'Código', 'Cód.', 'Kodea', 'Kodea', 'C', '5', 'TXT', '700', '5', '', '', 4),
  ('F_CONSULTA_DDOS', 'PROVINCIA_PAIS', 'Provincia/País', 'Provincia/País', 'Probintzia/Herrialdea', 'Probintzia/Herr.', 'I', '40', 'TXT', '2000', '18', '', '', 5),
  ('F_CONSULTA_DDOS', 'CLAVE_OPER', 'Clave', '', 'Gakoa', '', 'C', '1', 'TXT', '650', '5', '', '', 6),
  ('F_CONSULTA_DDOS', 'TIPO_OPER_DES', 'Tipo de operación', 'Tipo', 'Eragiketa mota', 'Mota', 'I', '15', 'TXT', '1500', '13', '', '', 7),
  ('F_CONSULTA_DDOS', 'EJ_DEVENGO', 'Ejercicio de devengo', 'Ejercicio', 'Sortzapen-ekitaldia', 'Ekitaldia', 'D', '4', 'NUM', '1000', '9', '', '', 8),
  ('F_CONSULTA_DDOS', 'IMPORTE_OPER', 'Importe de la operación', 'Importe', 'Eragiketaren zenbatekoa', 'Zenbatekoa', 'D', '15', 'IMP', '1600', '16', '', '', 9),
  ('F_CONSULTA_DDOS', 'IMPORTE_METALICO', 'Importe en metálico', 'Metálico', 'Eskudirutan', 'Eskudirua', 'D', '15', 'IMP', '1600', '16', '', '', 10),
  ('F_CONSULTA_DDOS', 'IMPORTE_INMU_IVA', 'Inmuebles sujetos a IVA', 'Inmuebles', 'BEZari lotutako higiezinak', 'Higiezinak', 'D', '15', 'IMP', '1600', '16', '', '', 11),
  ('F_CONSULTA_DDOS', 'COD_OPER', 'Operación', '', 'Eragiketa', '', 'D', '9', 'NUM', '', '0', '', 'S', 12);

INSERT INTO CONSULTA_CAMPOS_SALIDA (NOMBRE_PANTALLA, NOMBRE_BD, DES_CAS, DES_CAS_ABR, DES_EUS, DES_EUS_ABR, ALINEACION,
    LONGITUD, TIPO_DATO, ANCHURA_PAN, ANCHURA_IMP, TOTALIZAR, INVISIBLE, ORDEN) VALUES
  ('F_CONSULTA_ARREN', 'NOMBRE', 'Apellidos y nombre o razón social', 'Nombre', 'Abizenak eta izena edo sozietatearen izena', 'Izena', 'I', '40', 'TXT', '3400', '36', '', '', 1),
  ('F_CONSULTA_ARREN', 'NIF', 'NIF', '', 'IFZ', '', 'I', '9', 'TXT', '1200', '9', '', '', 2),
  ('F_CONSULTA_ARREN', 'SITUACION_DES', 'Situación del inmueble', 'Situación', 'Higiezinaren egoera', 'Egoera', 'I', '60', 'TXT', '2400', '20', '', '', 3),
  ('F_CONSULTA_ARREN', 'REFERENCIA_CAT', 'Referencia catastral', 'Ref. catastral', 'Katastro-erreferentzia', 'Katastro-erref.', 'I', '25', 'TXT', '2000', '20', '', '', 4),
  ('F_CONSULTA_ARREN', 'VIA', 'Vía pública', 'Vía', 'Bide publikoa', 'Bidea', 'I', '50', 'TXT', '2600', '24', '', '', 5),
  ('F_CONSULTA_ARREN', 'NUMERO', 'Número', 'Núm.', 'Zenbakia', 'Zk.', 'D', '5', 'TXT', '700', '5', '', '', 6),
  ('F_CONSULTA_ARREN', 'MUNICIPIO', 'Municipio', '', 'Udalerria', '', 'I', '30', 'TXT', '1800', '18', '', '', 7),
  ('F_CONSULTA_ARREN', 'PROVINCIA', 'Provincia', '', 'Probintzia', '', 'I', '30', 'TXT', '1500', '12', '', '', 8),
  ('F_CONSULTA_ARREN', 'IMPORTE_OPER', 'Importe del arrendamiento', 'Importe', 'Errentamenduaren zenbatekoa', 'Zenbatekoa', 'D', '15', 'IMP', '1700', '16', '', '', 9),
  ('F_CONSULTA_ARREN', 'COD_ARREN', 'Arrendamiento', '', 'Errentamendua', '', 'D', '9', 'NUM', '', '0', '', 'S', 10);

-- The filter objects the boxes are bound to.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, NUM, CONTADOR, TIPO, TIPO_DATO, TAG, OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS,
                     VAL_DEF, SUBPARTIDA, DECIMALES) VALUES
  ('CONSULTA_DDOS', 1, 'NIF_DEC', 9, 0, 'STR', 'TEXTO', '', 'N', 'N', 'NIF del declarante', 'Aitortzailearen IFZ', '', '', 0),
  ('CONSULTA_DDOS', 2, 'NOMBRE', 40, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', '', '', 0),
  ('CONSULTA_DDOS', 3, 'NIF_REP', 9, 0, 'STR', 'TEXTO', '', 'N', 'N', 'NIF del representante legal', 'Lege-ordezkariaren IFZ', '', '', 0),
  ('CONSULTA_DDOS', 4, 'PROVINCIA_PAIS_COD', 5, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Código de provincia o país', 'Probintziaren edo herrialdearen kodea', '', '', 0),
  ('CONSULTA_DDOS', 5, 'CLAVE_OPER', 1, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Clave de operación', 'Eragiketa-gakoa', '', '', 0),
  ('CONSULTA_DDOS', 6, 'TIPO_OPER', 1, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Tipo de operación', 'Eragiketa mota', '', '', 0),
  ('CONSULTA_DDOS', 7, 'EJ_DEVENGO', 4, 0, 'LNG', 'ENTERO', '', 'N', 'N', 'Ejercicio de devengo', 'Sortzapen-ekitaldia', '0', '', 0),
  ('CONSULTA_DDOS', 8, 'IMPORTE_OPER_DESDE', 15, 0, 'CUR', 'IMPORTE', '', 'N', 'N', 'Importe de la operación desde', 'Eragiketaren zenbatekoa, hemendik', '0', '', 2),
  ('CONSULTA_DDOS', 9, 'IMPORTE_OPER_HASTA', 15, 0, 'CUR', 'IMPORTE', '', 'N', 'N', 'Importe de la operación hasta', 'Eragiketaren zenbatekoa, hona', '0', '', 2),
  ('CONSULTA_DDOS', 10, 'IMPORTE_METALICO_DESDE', 15, 0, 'CUR', 'IMPORTE', '', 'N', 'N', 'Importe en metálico desde', 'Eskudirutan, hemendik', '0', '', 2),
  ('CONSULTA_DDOS', 11, 'IMPORTE_METALICO_HASTA', 15, 0, 'CUR', 'IMPORTE', '', 'N', 'N', 'Importe en metálico hasta', 'Eskudirutan, hona', '0', '', 2),
  ('CONSULTA_DDOS', 12, 'IMPORTE_INMU_DESDE', 15, 0, 'CUR', 'IMPORTE', '', 'N', 'N', 'Importe de inmuebles desde', 'Higiezinak, hemendik', '0', '', 2),
  ('CONSULTA_DDOS', 13, 'IMPORTE_INMU_HASTA', 15, 0, 'CUR', 'IMPORTE', '', 'N', 'N', 'Importe de inmuebles hasta', 'Higiezinak, hona', '0', '', 2),
  ('CONSULTA_ARREN', 1, 'NIF_DEC', 9, 0, 'STR', 'TEXTO', '', 'N', 'N', 'NIF del declarante', 'Aitortzailearen IFZ', '', '', 0),
  ('CONSULTA_ARREN', 2, 'NOMBRE', 40, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', '', '', 0),
  ('CONSULTA_ARREN', 3, 'PROVINCIA_COD', 5, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Código de provincia', 'Probintziaren kodea', '', '', 0),
  ('CONSULTA_ARREN', 4, 'REFERENCIA_CAT', 25, 0, 'STR', 'TEXTO', '', 'N', 'N', 'Referencia catastral', 'Katastro-erreferentzia', '', '', 0),
  ('CONSULTA_ARREN', 5, 'SITUACION', 1, 0, 'LNG', 'ENTERO', '', 'N', 'N', 'Situación del inmueble', 'Higiezinaren egoera', '0', '', 0),
  ('CONSULTA_ARREN', 6, 'IMPORTE_DESDE', 15, 0, 'CUR', 'IMPORTE', '', 'N', 'N', 'Importe mínimo', 'Gutxieneko zenbatekoa', '0', '', 2),
  ('CONSULTA_ARREN', 7, 'IMPORTE_HASTA', 15, 0, 'CUR', 'IMPORTE', '', 'N', 'N', 'Importe máximo', 'Gehieneko zenbatekoa', '0', '', 2);

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'NIF_DEC', 'Txt', 0, 'CUSTOM_TEXTBOX', 'NIF', ''),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'PROVINCIA_PAIS_COD', 'Txt', 1, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'NOMBRE', 'Txt', 2, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'NIF_REP', 'Txt', 3, 'CUSTOM_TEXTBOX', 'NIF', ''),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'IMPORTE_OPER_DESDE', 'Txt', 4, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'IMPORTE_OPER_HASTA', 'Txt', 5, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'IMPORTE_METALICO_DESDE', 'Txt', 6, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'CLAVE_OPER', 'Txt', 7, 'CUSTOM_TEXTBOX', 'LETRA', ''),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'TIPO_OPER', 'Txt', 8, 'CUSTOM_TEXTBOX', 'LETRA', ''),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'IMPORTE_METALICO_HASTA', 'Txt', 9, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'IMPORTE_INMU_DESDE', 'Txt', 10, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'IMPORTE_INMU_HASTA', 'Txt', 11, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_CONSULTA_DDOS', 'CONSULTA_DDOS', 'EJ_DEVENGO', 'Txt', 12, 'CUSTOM_TEXTBOX', 'NUMERO', ''),
  ('F_CONSULTA_ARREN', 'CONSULTA_ARREN', 'NIF_DEC', 'Txt', 0, 'CUSTOM_TEXTBOX', 'NIF', ''),
  ('F_CONSULTA_ARREN', 'CONSULTA_ARREN', 'PROVINCIA_COD', 'Txt', 1, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_CONSULTA_ARREN', 'CONSULTA_ARREN', 'NOMBRE', 'Txt', 2, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_CONSULTA_ARREN', 'CONSULTA_ARREN', 'REFERENCIA_CAT', 'Txt', 3, 'CUSTOM_TEXTBOX', 'TEXTO', ''),
  ('F_CONSULTA_ARREN', 'CONSULTA_ARREN', 'IMPORTE_DESDE', 'Txt', 4, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_CONSULTA_ARREN', 'CONSULTA_ARREN', 'IMPORTE_HASTA', 'Txt', 5, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
  ('F_CONSULTA_ARREN', 'CONSULTA_ARREN', 'SITUACION', 'Txt', 6, 'CUSTOM_TEXTBOX', 'NUMERO', '');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_CONSULTA_DDOS', 'F_CONSULTA_DDOS', -1, 'Consulta de declarados', 'Aitortuen kontsulta', 'FORM'),
  ('F_CONSULTA_DDOS', 'lbl', 0, 'Declarantes', 'Aitortzaileak', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 1, 'Código provincia/país', 'Probintzia/herrialde kodea', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 2, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 3, 'Importe operación', 'Eragiketaren zenbatekoa', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 4, 'Importe percibido en metálico', 'Eskudirutan jasotako zenbatekoa', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 5, 'Clave', 'Gakoa', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 6, 'Desde', 'Hemendik', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 7, 'Importe por inmuebles sujetos a IVA', 'BEZari lotutako higiezinen zenbatekoa', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 8, 'NIF representante legal', 'Lege-ordezkariaren IFZ', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 9, 'Ejercicio de devengo', 'Sortzapen-ekitaldia', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 10, 'Lista de provincias', 'Probintzien zerrenda', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 11, 'Lista de países', 'Herrialdeen zerrenda', 'LABEL'),
  ('F_CONSULTA_DDOS', 'lbl', 12, 'Hasta', 'Hona', 'LABEL'),
  ('F_CONSULTA_DDOS', 'cmd', 0, '&Buscar ahora', '&Bilatu orain', 'BOTON'),
  ('F_CONSULTA_DDOS', 'cmd', 1, '&Imprimir', '&Inprimatu', 'BOTON'),
  ('F_CONSULTA_DDOS', 'cmd', 2, '&Salir', 'I&rten', 'BOTON'),
  ('F_CONSULTA_DDOS', 'cmd', 3, '&Vaciar campos', '&Eremuak hustu', 'BOTON'),
  ('F_CONSULTA_DDOS', 'cmd', 4, '&Ordenar por ...', '&Ordenatu honen arabera...', 'BOTON'),
  ('F_CONSULTA_DDOS', 'fra', 0, 'Datos del declarado', 'Aitortuaren datuak', 'FRAME'),
  ('F_CONSULTA_DDOS', 'fra', 2, 'Datos de la operación', 'Eragiketaren datuak', 'FRAME'),
  ('F_CONSULTA_DDOS', 'fra', 3, 'Tipo de operación', 'Eragiketa mota', 'FRAME'),
  ('F_CONSULTA_DDOS', 'opt1', 0, 'Normal', 'Arrunta', 'OPTION'),
  ('F_CONSULTA_DDOS', 'opt1', 1, 'Seguro', 'Asegurua', 'OPTION'),
  ('F_CONSULTA_DDOS', 'opt1', 2, 'Arrendamiento', 'Errentamendua', 'OPTION'),
  ('F_CONSULTA_DDOS', 'opt1', 3, 'Todos', 'Guztiak', 'OPTION'),
  ('F_CONSULTA_ARREN', 'F_CONSULTA_ARREN', -1, 'Consulta de arrendamientos', 'Errentamenduen kontsulta', 'FORM'),
  ('F_CONSULTA_ARREN', 'lbl', 0, 'Declarantes', 'Aitortzaileak', 'LABEL'),
  ('F_CONSULTA_ARREN', 'lbl', 1, 'Código provincia', 'Probintzia kodea', 'LABEL'),
  ('F_CONSULTA_ARREN', 'lbl', 2, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_CONSULTA_ARREN', 'lbl', 3, 'Importe mínimo', 'Gutxieneko zenbatekoa', 'LABEL'),
  ('F_CONSULTA_ARREN', 'lbl', 4, 'Importe máximo', 'Gehieneko zenbatekoa', 'LABEL'),
  ('F_CONSULTA_ARREN', 'lbl', 5, 'Referencia catastral', 'Katastro-erreferentzia', 'LABEL'),
  ('F_CONSULTA_ARREN', 'lbl', 7, 'Situación del inmueble', 'Higiezinaren egoera', 'LABEL'),
  ('F_CONSULTA_ARREN', 'lbl', 10, 'Lista de provincias', 'Probintzien zerrenda', 'LABEL'),
  ('F_CONSULTA_ARREN', 'cmd', 0, '&Buscar ahora', '&Bilatu orain', 'BOTON'),
  ('F_CONSULTA_ARREN', 'cmd', 1, '&Imprimir', '&Inprimatu', 'BOTON'),
  ('F_CONSULTA_ARREN', 'cmd', 2, '&Salir', 'I&rten', 'BOTON'),
  ('F_CONSULTA_ARREN', 'cmd', 3, '&Vaciar campos', '&Eremuak hustu', 'BOTON'),
  ('F_CONSULTA_ARREN', 'cmd', 4, '&Ordenar por ...', '&Ordenatu honen arabera...', 'BOTON'),
  ('F_CONSULTA_ARREN', 'fra', 0, 'Datos del inmueble', 'Higiezinaren datuak', 'FRAME'),
  ('F_CONSULTA_ARREN', 'fra', 2, 'Importes', 'Zenbatekoak', 'FRAME'),
  ('F_ORDENAR_CONSULTA', 'F_ORDENAR_CONSULTA', -1, 'Ordenar consulta', 'Kontsulta ordenatu', 'FORM'),
  ('F_ORDENAR_CONSULTA', 'lbl', 0, 'Campos disponibles', 'Eremu erabilgarriak', 'LABEL'),
  ('F_ORDENAR_CONSULTA', 'lbl', 1, 'Ordenar por', 'Ordenatzeko irizpidea', 'LABEL'),
  ('F_ORDENAR_CONSULTA', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_ORDENAR_CONSULTA', 'cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
