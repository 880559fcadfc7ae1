% Two integer classes in one operation are an error.
width = int32(640);
depth = int16(3);
fprintf('%d x %d\n', width, depth);
bytes = width * depth
