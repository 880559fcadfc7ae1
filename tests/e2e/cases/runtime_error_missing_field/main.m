opts = struct('tol', 1e-6, 'maxit', 50);
fprintf('tol %g\n', opts.tol);
if opts.verbose
  disp('verbose');
end
