-- The filing-file viewer: its window texts (code column TAG) and the record types it shows.
CREATE TABLE VISOR_MENSAJES (
  TAG      TEXT COLLATE NOCASE PRIMARY KEY,
  DES_CAS  TEXT,
  DES_EUS  TEXT
);
INSERT INTO VISOR_MENSAJES (TAG, DES_CAS, DES_EUS) VALUES
  ('M_FRM_ARCHIVOS', 'Visor de ficheros de presentación', 'Aurkezpen-fitxategien ikustailea'),
  ('M_LBLBUSCAR', '&Abrir fichero...', 'Fitxategia &ireki...'),
  ('M_LBLMOSTRAR', '&Ver registro', 'Erregistroa &ikusi'),
  ('M_LBLSALIR', '&Salir', 'I&rten'),
  ('M_LBLIMPRIMIR', 'Im&primir', 'Inp&rimatu'),
  ('M_ERR_TREE', 'Seleccione en el árbol el registro que quiere ver.', 'Hautatu zuhaitzean ikusi nahi duzun erregistroa.'),
  ('M_TIPO_INT', 'Ficheros de presentación por Internet', 'Interneteko aurkezpen-fitxategiak'),
  ('M_TIPO_DIS', 'Ficheros de presentación en soporte', 'Euskarriko aurkezpen-fitxategiak'),
  ('M_CONFIGURACION', 'Leyendo el fichero de presentación...', 'Aurkezpen-fitxategia irakurtzen...'),
  ('M_CANCELAR', '&Cancelar', '&Ezeztatu'),
  ('M_VACIADO_PANTALLA', 'Vaciando la pantalla...', 'Pantaila husten...'),
  ('M_ESPERE', 'Espere, por favor.', 'Itxaron, mesedez.'),
  ('M_FRM_DATOF', 'Contenido del registro:', 'Erregistroaren edukia:'),
  ('M_FRM_DATOF_LBL', 'Longitud total del registro: ', 'Erregistroaren luzera osoa: ');

-- One row per record type of the filing layouts (MI_FORMATO_ENTRADA). "RAIZ" puts a record at the
-- top of the tree; in a collective file the filers hang under the submitter, in an individual
-- file (which has no submitter) they are at the top. CAMPOS_PADRE names the fields a record
-- shares with the record of its parent type it belongs to: the program writes a filer's rentals
-- after all its parties, so a rental finds its party by the filer's and the party's tax ids
-- (under the filer when no party of that filer has them).
CREATE TABLE VISOR_REGISTROS_TRATABLES (
  TIPO_REG              TEXT COLLATE NOCASE PRIMARY KEY,
  PADRE_COLECTIVA       TEXT,
  PADRE_INDIVIDUAL      TEXT,
  EXCLUSIVO_COLECTIVAS  TEXT,
  CAMPO_CONTENIDO       TEXT,
  DES_CAS               TEXT,
  DES_EUS               TEXT,
  CAMPOS_PADRE          TEXT
);
INSERT INTO VISOR_REGISTROS_TRATABLES (TIPO_REG, PADRE_COLECTIVA, PADRE_INDIVIDUAL, EXCLUSIVO_COLECTIVAS,
  CAMPO_CONTENIDO, DES_CAS, DES_EUS, CAMPOS_PADRE) VALUES
  ('0', 'RAIZ', 'RAIZ', 'S', 'NOMBRE', 'Presentador', 'Aurkezlea', NULL),
  ('6', '0', '0', 'S', 'NOM_CONTACTO', 'Contacto del presentador', 'Aurkezlearen harremanetarako pertsona', NULL),
  ('1', '0', 'RAIZ', 'N', 'NOMBRE', 'Declarante', 'Aitorlea', NULL),
  ('8', '1', '1', 'N', 'LOCALIDAD', 'Firma del declarante', 'Aitorlearen sinadura', NULL),
  ('2', '1', '1', 'N', 'NOMBRE', 'Declarado', 'Aitortua', NULL),
  ('3', '2', '2', 'N', 'REFERENCIA_CAT', 'Inmueble arrendado', 'Errentan emandako higiezina', 'NIF_DEC,NIF_DDO');
