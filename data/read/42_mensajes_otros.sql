-- MENSAJES groups GRP (headings of tree nodes and labels, followed by ": " and a name),
-- LIS (query lists), NIF (tax-id change), VAL (filing selection and tax-id checks),
-- CLS (record classes) and CON (loaded with the others, never asked for by number).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('GRP', 1, 'Presentador', 'Aurkezlea'),
  ('GRP', 2, 'Declarante', 'Aitortzailea'),
  ('GRP', 3, 'Declarados', 'Aitortuak'),
  ('GRP', 4, 'Declarado', 'Aitortua'),
  ('GRP', 5, 'Arrendamientos', 'Errentamenduak'),
  ('GRP', 6, 'Inmueble', 'Higiezina'),

  ('LIS', 2, 'Número de declarados:', 'Aitortu kopurua:'),
  ('LIS', 4, 'Número de arrendamientos:', 'Errentamendu kopurua:'),
  ('LIS', 5, 'Modelo 347', '347 eredua'),
  ('LIS', 6, 'importe de las operaciones', 'Eragiketen zenbatekoa'),
  ('LIS', 7, 'importe percibido en metálico', 'Eskudirutan jasotako zenbatekoa'),
  ('LIS', 8, 'transmisiones de inmuebles sujetas a IVA', 'BEZari lotutako higiezinen eskualdaketak'),

  ('NIF', 1, 'El nuevo NIF ya está registrado a nombre de:',
             'IFZ berria izen honekin dago erregistratuta:'),
  ('NIF', 2, '¿Desea continuar?',
             'Jarraitu nahi duzu?'),

  ('VAL', 1, 'El NIF no es correcto.',
             'IFZa ez da zuzena.'),
  ('VAL', 2, 'El NIF indicado es el actual: no se ha modificado nada.',
             'Adierazitako IFZa oraingoa da: ez da ezer aldatu.'),
  ('VAL', 3, 'No se ha seleccionado ninguna declaración.',
             'Ez da aitorpenik hautatu.'),
  ('VAL', 4, 'Por Internet no se pueden presentar más de 100 declaraciones a la vez.',
             'Interneten bidez ezin dira 100 aitorpen baino gehiago aurkeztu aldi berean.'),
  ('VAL', 10, 'Por Internet no se pueden presentar a la vez varios declarantes con más de 50.000 registros en total.',
              'Interneten bidez ezin dira aldi berean aurkeztu guztira 50.000 erregistro baino gehiago dituzten zenbait aitortzaile.'),
  ('VAL', 11, 'Por Internet no se puede presentar una declaración de más de 50.000 registros.',
              'Interneten bidez ezin da aurkeztu 50.000 erregistro baino gehiagoko aitorpenik.'),

  ('CLS', 3, 'Ya existe una persona registrada con este NIF.',
             'Badago IFZ hau duen pertsona erregistratu bat.'),

  ('CON', 1, 'Declaración Anual de Operaciones con Terceros',
             'Gainerakoekiko eragiketen urteko aitorpena');
