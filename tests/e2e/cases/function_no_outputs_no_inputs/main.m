function main
greet
greet();
say('hi')

function greet
disp('hello')

function say(w)
fprintf('%s!\n', w);
