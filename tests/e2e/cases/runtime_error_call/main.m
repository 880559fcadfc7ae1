disp('before')
error('something went wrong: %d', 42);
disp('after')
