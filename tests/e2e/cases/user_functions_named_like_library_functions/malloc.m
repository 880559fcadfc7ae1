function m = malloc(n)
m = zeros(1, n);
