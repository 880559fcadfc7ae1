function main
global counter
counter = 0;
bump();
bump();
bump();
disp(counter)
