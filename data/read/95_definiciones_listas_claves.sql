-- The stored tax id is a hidden key column of the declared-party and rental lists, beside the tax
-- id they show (internal ids blank). A label of its own keeps it out of what the user is offered by
-- label (sort dialog, search), where it would stand as a second "NIF".
UPDATE DefGListas SET dgTextoCAS = 'NIF interno', dgTextoEUS = 'Barneko IFZ'
 WHERE dgNombre IN ('LST02_ITEM', 'LST04_ITEM') AND dgOrigenDato = 'NIF' AND dgAncho = 0;
