function s = banner()
% A function without inputs is reached through feval too.
s = 'powers:';
