-- Texts of the attached-documents library (table MENSAJES, created by the shared definitions).
-- Group CON is loaded at start-up; the other groups are read when asked.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CON', 1, 'Documentos anexos a la declaración', 'Aitorpenari erantsitako dokumentuak');

-- The document classes: a duplicate document and the titles of the validation messages of the
-- appeal (2), the answer to a requirement (3) and the rectification writ (4).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CLS', 1, 'Ya existe un documento con ese número. Vuelva a abrir el documento e inténtelo de nuevo.',
             'Zenbaki hori duen dokumentu bat badago jada. Ireki berriro dokumentua eta saiatu berriro.'),
  ('CLS', 2, 'Recurso de reposición', 'Berraztertzeko errekurtsoa'),
  ('CLS', 3, 'Contestación a requerimiento', 'Errekerimenduari erantzuna'),
  ('CLS', 4, 'Escrito de rectificación', 'Zuzenketa idazkia');

-- Validation errors (GRV, the document is rejected) and warnings (AVI, the user may go on).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('GRV', 1, 'Falta un dato obligatorio', 'Derrigorrezko datu bat falta da'),
  ('GRV', 2, 'El NIF no es correcto', 'IFZa ez da zuzena'),
  ('GRV', 3, 'Los datos bancarios no son correctos', 'Banku-datuak ez dira zuzenak'),
  ('GRV', 4, 'Debe marcar un único tipo de acto recurrido', 'Errekurritutako egintza mota bakarra markatu behar duzu'),
  ('GRV', 5, 'Ha marcado una garantía: indique un importe mayor que cero',
             'Berme bat markatu duzu: adierazi zero baino zenbateko handiagoa'),
  ('GRV', 6, 'El NIF del representante no puede ser el del contribuyente',
             'Ordezkariaren IFZa ezin da zergadunarena izan'),
  ('AVI', 1, 'No ha rellenado ni las alegaciones ni la documentación. ¿Desea continuar?',
             'Ez dituzu bete ez alegazioak ez dokumentazioa. Jarraitu nahi duzu?');

-- Window texts (PAN): error display, documents list, text window and print options dialog.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 1, 'Error', 'Errorea'),
  ('PAN', 2, 'Aviso', 'Oharra'),
  ('PAN', 3, '&Ordenar por NIF', '&Ordenatu IFZaren arabera'),
  ('PAN', 4, '&Ordenar por nombre', '&Ordenatu izenaren arabera'),
  ('PAN', 11, 'Alegaciones', 'Alegazioak'),
  ('PAN', 12, 'Documentación que se aporta', 'Aurkezten den dokumentazioa'),
  ('PAN', 13, '&Aceptar', '&Onartu'),
  ('PAN', 14, '&Cancelar', '&Utzi'),
  ('PAN', 15, 'Localidad', 'Herria'),
  ('PAN', 16, 'Copias Interesado', 'Interesatuaren Kopiak'),
  ('PAN', 17, 'Número de copias', 'Aldakien Kopurua'),
  ('PAN', 18, 'Copias Administración', 'Administrazioaren Kopiak'),
  ('PAN', 19, 'Fecha', 'Data'),
  ('PAN', 20, 'Impresora', 'Inprimagailua'),
  ('PAN', 21, 'Fecha incorrecta', 'Data oker dago'),
  ('PAN', 22, 'Imprimiendo...', 'Inprimatzen...'),
  ('PAN', 23, 'El número de copias no puede ser 0', '0 aldaki inprimatzeko eskatu duzu'),
  ('PAN', 24, 'Opciones de Impresión', 'Inprimatzeko aukerak'),
  ('PAN', 25, 'Listado', 'Zerrenda'),
  ('PAN', 26, 'Falta dato obligatorio', 'Nahitezko datuak falta dira'),
  ('PAN', 27, 'El documento no está completo: no se puede imprimir.', 'Dokumentua ez dago osorik: ezin da inprimatu.');
